/*
 * Calls the ranking rules directly, without opening the scene: rewards by place, the age of a
 * record, robot names, piece codes and the gate reached. A plain Game supplies the data the rules
 * read, and pins replace the getters where a case needs fixed values. The tables put their cases
 * on both sides of a limit.
 */
#include "rank/rank_game.h"

namespace kiv {
namespace {

TEST(RankRules, RewardsFollowThePlaceBands) {
    Game game;
    // Places 1 to 3 have a reward of their own, 4 to 10 share one and 11 to 100 another. After 100
    // only the endless list still pays, and after 500 neither does.
    for (const auto& [place, power, endless] : std::vector<std::tuple<int, std::string, std::string>>{
             {-1, "---", "0"},
             {0, "---", "0"},
             {1, "450", "450"},
             {2, "300", "300"},
             {3, "150", "150"},
             {4, "100", "100"},
             {10, "100", "100"},
             {11, "50", "50"},
             {100, "50", "50"},
             {101, "---", "10"},
             {500, "---", "10"},
             {501, "---", "0"},
         }) {
        EXPECT_EQ(powerReward(place), power) << place;
        EXPECT_EQ(endlessReward(place), endless) << place;
    }
}

TEST(RankRules, ARecordSaysHowLongAgoItWasSet) {
    Game game;
    game.pin<&SystemData::GetInfoGMTTime>(261217);
    // The digits are year, month and day. Within one month the plain difference is the number of
    // days: 261217 - 261212 = 5. Across a month it is not, as 261217 - 261130 = 87, so those
    // records get a general text.
    for (const auto& [date, shown] : std::vector<std::pair<ServerDate, std::string>>{
             {261217, language(5620)},
             {261212, "5" + language(5621)},
             {261201, "16" + language(5621)},
             {261130, language(5622)},  // An earlier month.
             {251217, language(5622)},  // The same day of another year.
             {261218, language(5622)},  // Later than the server's date.
         }) {
        EXPECT_EQ(recordAge(date), shown) << date;
    }
}

TEST(RankRules, OnlyAWholeNumberAfterTheTagIsALanguageReference) {
    Game game;
    EXPECT_EQ(versusName("$$#^^700001"), language(700001));
    // These come back unchanged. "$$#^^ 7" matters because a lenient number parser would skip the
    // space and accept the 7.
    for (const std::string name : {"$$#^^", "$$#^^12ab", "$$#^^ 7", "Kael", "Ka$$#^^x"}) {
        EXPECT_EQ(versusName(name), name) << name;
    }
}

TEST(RankRules, APieceIsAskedForWithItsWearersClassOrTheWarriors) {
    Game game;
    game.pin<&EquipmentData::GetEquipRoleLimit>([](EquipId id) -> std::optional<RoleId> {
        return raw(id) < 10 ? std::optional(RoleId(raw(id))) : std::nullopt;
    });
    // The code is 100 plus ten times the class plus the slot: class 2 with the body slot, 3, gives
    // 123. Classes other than 1 to 3 count as 1.
    for (const auto& [piece, part, code] : std::vector<std::tuple<EquipId, EquipPart, int>>{
             {EquipId(2), EquipPart::Body, 123},
             {EquipId(3), EquipPart::Necklace, 136},
             {EquipId(1), EquipPart::Weapon, 111},
             {EquipId(4), EquipPart::Body, 113},  // A class past the archer.
             {EquipId(0), EquipPart::Body, 113},  // No piece: a warrior's is asked for.
             {EquipId(5), EquipPart::Ring, 115},
         }) {
        EXPECT_EQ(rankedPieceCode(rankedPieceClass(piece), part), code) << raw(piece);
    }
}

TEST(RankRules, TheSevenStageFooterCountsTheFurthestGateWithAScore) {
    Game game;
    // The count walks down from the frontier to the first gate with a score: from 31007 past 6 and
    // 5 to 31004, hence 4.
    for (const auto& [frontier, scored, reached] : std::vector<std::tuple<CastleUid, CastleUid, int>>{
             {31007, 31004, 4},
             {31003, 31004, 0},  // Walked down from the frontier only.
             {31007, 0, 0},
             {31009, 31009, 0},  // Beyond the seven gates.
             {31001, 31001, 1},
         }) {
        // The cast picks the overload that takes a catalog; the bare name would be ambiguous.
        game.pin<static_cast<CastleUid (CampaignData::*)(CastleCatalog)>(&CampaignData::GetCastleLastUid)>(frontier);
        // The pin stays in the game after the loop's binding is gone, so it holds a copy.
        game.pin<&CampaignData::GetCastleScore>([s = scored](CastleUid castle) { return castle == s ? 90 : 0; });
        EXPECT_EQ(sevenStageReached(), reached) << frontier << " " << scored;
    }
}

}  // namespace
}  // namespace kiv
