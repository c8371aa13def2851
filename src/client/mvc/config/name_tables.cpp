/*
 * Holds the two word lists from which a name is put together, a capitalised first half and a
 * lower-case second half, and hands each out as a read-only span. Joining and picking are left to
 * the caller. Put together without a separator, "Kae" and "lyn" give "Kaelyn", the full six
 * characters, while "Ab" and "a" give "Aba", as short as a name can get. Both lists are in
 * alphabetical order, so a repeated word would stand next to its twin.
 */
#include "client/mvc/config/name_tables.h"

namespace kiv {
namespace {

// Any prefix may meet any suffix: check a new word against all of the other list for rude results.
constexpr std::string_view prefixes[] = {
    "Ab",  "Ad",  "Ael", "Aer", "Ag",  "Ail", "Air", "Al",  "Ald", "Alf", "Alv", "Amb", "Arc", "Arn", "Art", "Ash",
    "Ast", "Ath", "Aud", "Aur", "Av",  "Az",  "Bal", "Bar", "Bay", "Bea", "Bel", "Ben", "Ber", "Bir", "Bla", "Bly",
    "Bol", "Bor", "Bra", "Bre", "Bri", "Bro", "Bry", "Cad", "Cae", "Cal", "Cam", "Car", "Cas", "Ced", "Cel", "Cir",
    "Cla", "Cly", "Cob", "Cor", "Cra", "Cri", "Cy",  "Cyr", "Dae", "Dal", "Dar", "Dav", "Daw", "Del", "Den", "Der",
    "Dew", "Dor", "Dov", "Dra", "Dre", "Dru", "Dun", "Dur", "Dus", "Eb",  "Ed",  "Eir", "El",  "Eld", "Elf", "Elm",
    "Ely", "Em",  "Emb", "En",  "Eo",  "Er",  "Eth", "Ev",  "Ew",  "Fae", "Fal", "Fay", "Fen", "Fer", "Fin", "Fio",
    "Fir", "Fla", "Fle", "Fli", "Flo", "Fox", "Fre", "Fro", "Gae", "Gal", "Gar", "Gav", "Ged", "Gem", "Gil", "Gle",
    "Glo", "Gol", "Gor", "Gra", "Gre", "Gri", "Gry", "Gul", "Gwe", "Gwy", "Had", "Hal", "Har", "Hav", "Haw", "Haz",
    "Hea", "Hed", "Hel", "Hil", "Hol", "Hyl", "Ice", "Ign", "Il",  "Ili", "Ing", "Ir",  "Ira", "Iro", "Iv",  "Ivy",
    "Jad", "Jae", "Jar", "Jas", "Jav", "Jes", "Jet", "Jol", "Jor", "Jun", "Kae", "Kai", "Kal", "Kar", "Kea", "Kel",
    "Ken", "Kes", "Kir", "Kor", "Ky",  "Kyl", "Lae", "Lar", "Lav", "Lea", "Leo", "Lev", "Lia", "Lil", "Lin", "Lor",
    "Luc", "Lun", "Lyn", "Lyr", "Mae", "Mag", "Mal", "Mar", "Mav", "Mel", "Mer", "Mil", "Mir", "Mon", "Myr", "Nae",
    "Nar", "Nav", "Nel", "Ner", "Nev", "Nim", "Nor", "Nov", "Nyr", "Nyx", "Oak", "Od",  "Ol",  "Ony", "Opa", "Ore",
    "Orl", "Orm", "Os",  "Owl", "Pae", "Pal", "Pel", "Per", "Pra", "Pyr", "Qui", "Rae", "Rag", "Ral", "Rav", "Ray",
    "Red", "Rei", "Rhe", "Rho", "Rim", "Rin", "Riv", "Ro",  "Rol", "Ros", "Row", "Ru",  "Run", "Rus", "Rye", "Ryn",
    "Sab", "Sae", "Sag", "Sal", "Sar", "Sea", "Sel", "Ser", "Sig", "Sil", "Ska", "Sky", "Sol", "Sor", "Sta", "Ste",
    "Sto", "Sun", "Sva", "Syl", "Tae", "Tal", "Tam", "Tav", "Teo", "Ter", "Tha", "The", "Tho", "Thy", "Tid", "Tin",
    "Tor", "Tov", "Tre", "Tri", "Tyr", "Ul",  "Ulf", "Umb", "Vae", "Val", "Var", "Vel", "Ver", "Ves", "Vey", "Via",
    "Vio", "Vor", "Wal", "Wen", "Wes", "Wil", "Win", "Wol", "Wre", "Wyn", "Wyr", "Yar", "Yew", "Yor", "Ys",  "Yv",
    "Zae", "Zar", "Zel", "Zep", "Zin", "Zor", "Zyr",
};

// Entries are lower case, since they continue the word that a prefix begins. Different pairs can
// spell the same name: "Al" with "da" and "Ald" with "a" both give "Alda", so there are fewer
// distinct names than pairs. The banned words of maskword.cpp matter here as well: "min" is not in
// this list, and adding it would let "Ad" produce "Admin", which findMaskWord reports.
constexpr std::string_view suffixes[] = {
    "a",   "ac",  "ada", "ade", "ael", "ah",  "ai",  "aia", "ain", "ak",  "al",  "ala", "ald", "ale", "am",  "ama",
    "an",  "ana", "and", "ane", "ann", "ant", "ar",  "ara", "ard", "ari", "arn", "art", "as",  "ash", "ast", "at",
    "ata", "ath", "aul", "ava", "ax",  "ay",  "ban", "bar", "bel", "ben", "bin", "bon", "bor", "bra", "bre", "bry",
    "bur", "cal", "can", "car", "cia", "cor", "cyn", "da",  "dal", "dan", "dar", "das", "del", "den", "dia", "dil",
    "din", "dir", "dis", "don", "dor", "dra", "dre", "dun", "dur", "dyn", "e",   "ea",  "eas", "eda", "ee",  "eia",
    "eil", "ek",  "el",  "ela", "eld", "eli", "ell", "em",  "en",  "ena", "end", "eo",  "eon", "eor", "er",  "era",
    "eri", "ern", "ert", "es",  "esa", "eta", "eth", "eus", "eva", "ex",  "ey",  "eya", "fal", "far", "fel", "fen",
    "fia", "fin", "for", "gal", "gan", "gar", "gel", "gil", "gon", "gor", "gra", "gus", "hal", "han", "har", "hel",
    "hil", "ia",  "ian", "ias", "ica", "id",  "ida", "ied", "iel", "ien", "ik",  "iko", "il",  "ila", "ild", "im",
    "in",  "ina", "ine", "io",  "ion", "ior", "ir",  "ira", "is",  "isa", "ish", "iss", "ita", "ith", "ius", "iva",
    "ix",  "jan", "jor", "ka",  "kan", "kar", "kel", "ken", "kia", "kin", "kir", "kor", "la",  "lah", "lam", "lan",
    "lar", "las", "lea", "len", "leo", "les", "ley", "lia", "lie", "lin", "lir", "lis", "lo",  "lom", "lon", "lor",
    "los", "lum", "lyn", "lys", "ma",  "mar", "mel", "men", "mia", "mir", "mon", "mos", "mus", "na",  "nah", "nal",
    "nan", "nar", "nas", "nea", "nel", "nes", "net", "nia", "nik", "nir", "nis", "non", "nor", "nox", "nya", "o",
    "oa",  "od",  "oda", "ok",  "ol",  "ola", "old", "om",  "on",  "ona", "ond", "or",  "ora", "orn", "os",  "oth",
    "ova", "ow",  "oya", "ra",  "rah", "ral", "ran", "ras", "rax", "rea", "rek", "rel", "ren", "ret", "rey", "ria",
    "ric", "rid", "rik", "rim", "rin", "rio", "ris", "rok", "ron", "ror", "ros", "run", "rus", "rya", "ryn", "sa",
    "san", "sar", "sel", "sen", "sha", "sia", "sil", "son", "sor", "ta",  "tal", "tan", "tar", "tas", "tel", "ten",
    "ter", "tha", "thy", "tia", "til", "tis", "ton", "tor", "tos", "tus", "ula", "uld", "un",  "una", "und", "ur",
    "ura", "urn", "us",  "uth", "ux",  "va",  "val", "van", "var", "vel", "ven", "ver", "via", "vik", "vin", "von",
    "vor", "wal", "wen", "win", "wyn", "y",   "ya",  "yan", "yl",  "yla", "yn",  "yna", "yr",  "yra", "ys",  "yth",
    "za",  "zar", "zel", "zen", "zia", "zor",
};

}  // namespace

// The span borrows the static table, so it stays valid for the whole run and copies no words. Its
// length comes from the array, so adding or removing a word needs no other change here.
std::span<const std::string_view> NamePrefixConfig() { return prefixes; }
// This list is the longer of the two, so an index must be checked against the size of the span it
// is used on: the position of "zor", the last suffix, lies past the end of the prefixes.
std::span<const std::string_view> NameSuffixConfig() { return suffixes; }

}  // namespace kiv
