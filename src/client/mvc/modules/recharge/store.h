#pragma once

#include "core/shops.h"
#include "core/system.h"

/// Where real-money purchases leave the client. Each starter leads to exactly one of "kiv_item_buy_succ" and
/// "kiv_item_buy_failure"; a refusal dispatches the second at once.
namespace kiv {

/// The channels whose store is not the default one.
namespace channel {
inline constexpr ChannelCode iosFirst = 1;
inline constexpr ChannelCode iosHongKong = 10;
inline constexpr ChannelCode google = 11;
inline constexpr ChannelCode myCard = 12;
inline constexpr ChannelCode iosTaiwan = 13;
inline constexpr ChannelCode iosChina = 14;
inline constexpr ChannelCode googlePlay = 27;
inline constexpr ChannelCode androidChina = 28;
}  // namespace channel

ChannelCode currentChannel();

/// Hands a recharge row to the starter of the edition's channel.
void startStorePurchase(GoodsUid uid, int price, int count);

void startBuyForForGooglePlay(GoodsUid uid, int price, int count);
void startBuyForForIOSCN(GoodsUid uid, int price, int count);
void startBuyForForCNAndroid(GoodsUid uid, int price, int count);

/// These channels have no store yet, so every purchase fails.
void startBuyForForIOSTW(GoodsUid uid);
void startBuyForForIOSHK(GoodsUid uid);
void startBuyForForGoogle(GoodsUid uid);
void startBuyForForMyCard(GoodsUid uid, int price, int count);

}  // namespace kiv
