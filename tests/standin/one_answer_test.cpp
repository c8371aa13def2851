#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

// Before, the list of all classes counted the player's characters together, and placed the player by that sum,
// where the home page and the guild's list of the world count the character being played.
TEST(OneAnswer, ThePlayersPowerAndPlaceAreTheSameOnEveryPage) {
    Game game;
    kivSocket->SendGetRankList(RankListType::Power);
    kivSocket->SendGetRankList(RankListType::GuildWorld);
    game.frames(4);
    const double home = kivPlayerInfo->getBattleAbility();
    ASSERT_GT(home, 0);
    EXPECT_EQ(kivPlayerInfo->getBattleAbilityByRoleId(RoleId::None), home);
    const int place = kivDocInfo->GetMyRank(RankListType::Power);
    ASSERT_GT(place, 0);
    EXPECT_EQ(kivDocInfo->GetPlayerRankValue(RankListType::Power, place - 1), home);
    EXPECT_EQ(kivDocInfo->GetMyRank(RankListType::GuildWorld), place);
}

/// Whether a stage's score star and its best score tell the same.
void expectStarsMatchTheScore(CastleUid stage) {
    const int score = kivDocInfo->GetCastleScore(stage);
    if (score == 0) return;
    const bool scoreStar = (kivDocInfo->GetCastleCompleteStar(stage) & star::score) != 0;
    EXPECT_EQ(scoreStar, score >= kivDocInfo->GetCastleStarScore(stage))
        << "stage " << stage << ": best score " << score << ", score star " << kivDocInfo->GetCastleStarScore(stage);
}

// Before, three of the veteran's stages, and any that a tester gave stars without the score star, kept a best score
// past the score star and showed the star missing.
TEST(OneAnswer, AStagesScoreStarIsHeldWhereItsBestScorePassesIt) {
    Game game;
    for (const CastleCatalog catalog : {CastleCatalog::Normal, CastleCatalog::Elite}) {
        for (int map = 1; map <= mapCount; ++map) {
            for (int position = 1; position <= stagesPerMap; ++position)
                expectStarsMatchTheScore(kivDocInfo->GetCastleUid(catalog, map, position));
        }
    }
    for (const CastleStarMask mask : {star::cleared, star::all, star::cleared | star::hitPoints}) {
        SCOPED_TRACE(mask);
        game.set(format("stars 54 %d", mask));
        expectStarsMatchTheScore(54);
    }
}

}  // namespace
}  // namespace kiv
