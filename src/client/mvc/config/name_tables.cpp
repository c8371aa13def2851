#include "client/mvc/config/name_tables.h"

namespace kiv {
namespace {

constexpr std::string_view prefixes[] = {
    "Al",  "Am",  "An",  "Ar",  "Ash", "Aud", "Av",  "Az",  "Bal", "Bar", "Bel", "Ben", "Ber", "Bor", "Bra", "Bre",
    "Bri", "Bro", "Cad", "Cal", "Cam", "Car", "Cas", "Ced", "Cel", "Cor", "Cy",  "Dag", "Dal", "Dan", "Dar", "Del",
    "Der", "Dor", "Dra", "Dun", "Dur", "Ed",  "El",  "Eld", "Em",  "En",  "Eo",  "Er",  "Ev",  "Fal", "Far", "Fel",
    "Fen", "Fin", "Fio", "Fir", "Fox", "Gal", "Gar", "Gav", "Gem", "Gil", "Gor", "Gra", "Gry", "Gwe", "Hal", "Har",
    "Hav", "Haz", "Hel", "Hil", "Hol", "Ice", "Id",  "Il",  "Ing", "Ir",  "Is",  "Ivy", "Jad", "Jar", "Jas", "Jet",
    "Jor", "Jun", "Kal", "Kar", "Kel", "Ken", "Kes", "Kir", "Kor", "Ky",  "Lan", "Lar", "Leo", "Lil", "Lin", "Lor",
    "Luc", "Lun", "Lyr", "Mag", "Mal", "Mar", "Mel", "Mer", "Mir", "Mor", "Myr", "Nar", "Nel", "Ner", "Nim", "Nor",
    "Nov", "Nyx", "Oak", "Od",  "Ol",  "Ony", "Or",  "Os",  "Pal", "Per", "Pyr", "Qui", "Rag", "Ran", "Rav", "Red",
    "Ren", "Rho", "Rin", "Riv", "Ro",  "Ros", "Row", "Run", "Ryn", "Sab", "Sal", "Sar", "Sea", "Sel", "Ser", "Sig",
    "Sil", "Sky", "Sol", "Sor", "Sun", "Syl", "Tal", "Tam", "Tar", "Ter", "Tha", "The", "Tho", "Tin", "Tor", "Tri",
    "Tyr", "Ul",  "Ur",  "Val", "Var", "Vel", "Ver", "Ves", "Vor", "Wal", "Wil", "Win", "Wol", "Wyn", "Xan", "Yew",
    "Yor", "Ys",  "Zan", "Zar", "Zel", "Zin", "Zor",
};

constexpr std::string_view suffixes[] = {
    "a",   "ael", "ah",  "ain", "al",  "an",  "ana", "ar",  "ara", "ard", "as",  "ath", "bel", "bor", "bur", "da",
    "dan", "del", "den", "dis", "don", "dor", "dra", "dyn", "e",   "ea",  "eda", "eia", "el",  "ela", "en",  "ena",
    "eon", "er",  "era", "es",  "eth", "ey",  "fel", "fin", "gan", "gar", "gor", "ia",  "ian", "ias", "iel", "ien",
    "ik",  "il",  "in",  "ina", "ion", "ir",  "ira", "is",  "ith", "ius", "ix",  "ka",  "kan", "kar", "kin", "la",
    "lan", "las", "len", "lia", "lin", "lis", "lo",  "lon", "lor", "lyn", "ma",  "man", "mar", "mir", "mon", "na",
    "nal", "nar", "nel", "nia", "nir", "nor", "o",   "od",  "ok",  "ol",  "on",  "ona", "or",  "ora", "os",  "oth",
    "ra",  "ran", "ras", "ren", "ria", "ric", "rid", "rik", "rin", "ris", "ron", "ros", "ryn", "sa",  "sen", "sha",
    "son", "ta",  "tan", "tar", "ter", "tha", "tis", "ton", "tor", "un",  "ur",  "us",  "va",  "van", "var", "ven",
    "vin", "von", "wen", "wyn", "y",   "ya",  "yl",  "yn",  "yra", "ys",  "za",  "zar", "zen",
};

}  // namespace

std::span<const std::string_view> NamePrefixConfig() { return prefixes; }
std::span<const std::string_view> NameSuffixConfig() { return suffixes; }

}  // namespace kiv
