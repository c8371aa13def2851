/*
 * Translates recharge uids into what the store of each channel expects and passes the order to
 * `kivDocInfo`. `startStorePurchase` picks a starter by channel, and the starters that sell look
 * the uid up through `itemToBuy`, which reports a refusal itself. `initAllProductID` is a separate
 * path that announces the product ids of the channel's listing.
 */
#include "client/mvc/modules/recharge/store.h"

#include "client/screen.h"
#include "client/shop/shop.h"

namespace kiv {
namespace {

// Takes the place of the item count in the `extra` text of a card.
constexpr int dailyCardDiamonds = 150;

struct StoreItem {
    GoodsUid uid;
    std::string_view product;  ///< The kind and the tier, with which its product id ends.
    /// What the Android stores show. Payment peers rely on these exact strings.
    std::string_view extra;
    // True makes `startBuyForForCNAndroid` put the daily diamonds, not the count, into `extra`.
    bool card = false;
};

// A uid that is missing here cannot be bought on any channel, since every lookup goes through this
// table. The uid ranges agree with `tabOfUid`: 101 to 106 are gifts and 301 is an offer.
constexpr std::array storeItems{
    StoreItem{433, "month.t5", "%d;月卡;连续30天每天可領取%d彩晶;", true},
    StoreItem{434, "year.t13", "%d;年卡;连续1年每天可領取%d彩晶;", true},
    StoreItem{274, "diamond.t1", "%d;一把彩晶;%d个彩晶;"},
    StoreItem{275, "diamond.t5", "%d;一袋彩晶;%d个彩晶;"},
    StoreItem{276, "diamond.t30", "%d;一盒彩晶;%d个彩晶;"},
    StoreItem{277, "diamond.t50", "%d;一箱彩晶;%d个彩晶;"},
    StoreItem{278, "diamond.t60", "%d;一大堆彩晶;%d个彩晶;"},
    StoreItem{279, "diamond.t15", "%d;一大把彩晶;%d个彩晶;"},
    StoreItem{101, "tili.t5", "%d;充电宝;体力x100(持续30天);"},
    StoreItem{102, "xunbao.t15", "%d;抽奖包;寻宝卡x1(持续30天);"},
    StoreItem{103, "libao1.t60", "%d;超值大礼包;七星核心x1，十连寻宝卡x4，金币x20W;"},
    StoreItem{104, "libao2.t1", "%d;基础礼包;体力x100，彩晶x40(每日限购一次);"},
    StoreItem{105, "libao3.t10", "%d;抽卡礼包;寻宝卡x3，彩晶x640，金币x10W(每日限购一次);"},
    StoreItem{106, "libao4.t5", "%d;徽章礼包;金徽章x8(每日限购一次);"},
    StoreItem{301, "libao5.t2", "%d;限时礼包;四星装备兑换券x1(限时一小时);"},
};

/// An edition's store listing: its application id, and the products that come before the packs.
struct Listing {
    // A capital letter, which `applicationId` turns into the settings key.
    char application;
    std::array<std::string_view, 8> products;
};

constexpr Listing listA{
    'A', {"gem980.t15", "gem6480.t60", "gem3280.t50", "gem1980.t30", "gem300.t5", "gem60.t1", "year.t12", "month.t5"}};
// Differs from `listA` only in the application and the tier of the year product.
constexpr Listing listB{
    'B', {"gem980.t15", "gem6480.t60", "gem3280.t50", "gem1980.t30", "gem300.t5", "gem60.t1", "year.t13", "month.t5"}};
constexpr Listing listC{
    'C',
    {"diamond.t1", "diamond.t5", "diamond.t15", "diamond.t30", "diamond.t50", "diamond.t60", "month.t5", "year.t13"}};
// Holds the same products as `listC` in another order.
constexpr Listing listD{
    'D',
    {"diamond.t15", "diamond.t60", "diamond.t50", "diamond.t30", "diamond.t5", "diamond.t1", "year.t13", "month.t5"}};
constexpr std::array<std::string_view, 7> packsOfEveryListing{"tili.t5",    "xunbao.t15", "libao1.t60", "libao2.t1",
                                                              "libao3.t10", "libao4.t5",  "libao5.t2"};
// Used by `startBuyForForIOSCN` alone; no `Listing` carries it.
constexpr char iosApplication = 'E';

/// Application ids A to E belong to each edition's store listings, so they are the settings "kiv_store_app_a" to
/// "kiv_store_app_e".
std::string applicationId(char application) {
    // 'C' becomes "c", which gives the key "kiv_store_app_c" and the fallback "com.example.kiv.c".
    const std::string letter(1, static_cast<char>(application - 'A' + 'a'));
    return settings().getString("kiv_store_app_" + letter, "com.example.kiv." + letter);
}

const Listing& listingOf(ChannelCode code) {
    switch (code) {
        case channel::androidChina:
        case channel::iosChina: return listA;
        case channel::iosHongKong: return listB;
        case channel::iosTaiwan: return listC;
        // Covers Google Play too, whose starter also builds on the application of `listD`.
        default: return listD;
    }
}

// `ServerRecord::store` writes this setting. "0" means that no server is known, and `itemToBuy`
// then refuses.
std::string serverId() { return settings().getString(setting::serverIdText, "0"); }

void fail() { dispatch(event::itemBuyFailure); }

/// Null, with the failure dispatched, when the purchase cannot start.
const StoreItem* itemToBuy(GoodsUid uid, int price) {
    for (const StoreItem& item : storeItems) {
        // An unknown uid, a price of 0 and a missing server all end in the one failure below the
        // loop.
        if (item.uid == uid && price != 0 && serverId() != "0") return &item;
    }
    fail();
    return nullptr;
}

void buyByProductId(const std::string& application, GoodsUid uid, int price) {
    // No else branch is needed, as `itemToBuy` has already dispatched the failure.
    if (const StoreItem* item = itemToBuy(uid, price)) {
        kivDocInfo->startBuyItems(format("%s.%s", application, item->product), price, serverId(), "");
    }
}

}  // namespace

ChannelCode currentChannel() { return kivDocInfo->getInfoBySelector(InfoSelector::Channel); }

void initAllProductID() {
    const Listing& listing = listingOf(currentChannel());
    const std::string application = applicationId(listing.application);
    std::string list;
    // Every id ends with a semicolon, the last one included. With the 8 products here and the 7
    // packs below, the list has 15 entries.
    for (const std::string_view product : listing.products) list += format("%s.%s;", application, product);
    for (const std::string_view product : packsOfEveryListing) list += format("%s.%s;", application, product);
    kivDocInfo->initProductID(list);
}

void startStorePurchase(GoodsUid uid, int price, int count) {
    switch (currentChannel()) {
        case channel::iosHongKong: return startBuyForForIOSHK(uid);
        case channel::google: return startBuyForForGoogle(uid);
        case channel::myCard: return startBuyForForMyCard(uid, price, count);
        case channel::iosTaiwan: return startBuyForForIOSTW(uid);
        case channel::iosChina:
        case channel::iosFirst: return startBuyForForIOSCN(uid, price, count);
        case channel::googlePlay: return startBuyForForGooglePlay(uid, price, count);
        // Takes `androidChina` and every channel without a case of its own.
        default: return startBuyForForCNAndroid(uid, price, count);
    }
}

void startBuyForForGooglePlay(GoodsUid uid, int price, int) {
    // The extra part gives ids such as "com.example.kiv.d.gp.diamond.t1", unlike those that
    // `initAllProductID` builds.
    buyByProductId(applicationId(listD.application) + ".gp", uid, price);
}

void startBuyForForIOSCN(GoodsUid uid, int price, int) { buyByProductId(applicationId(iosApplication), uid, price); }

// Sends the uid itself as the product and does not use `StoreItem::product`.
void startBuyForForCNAndroid(GoodsUid uid, int price, int count) {
    const StoreItem* item = itemToBuy(uid, price);
    if (!item) return;
    // A price of 30 is sent as 3000.
    const int hundredths = price * 100;
    // Server "5" and uid 274 give the third argument "5,274".
    kivDocInfo->startBuyItems(format("%d", uid), hundredths, format("%s,%d", serverId(), uid),
                              format(item->extra, count, item->card ? dailyCardDiamonds : count));
}

void startBuyForForIOSTW(GoodsUid) { fail(); }

void startBuyForForIOSHK(GoodsUid) { fail(); }

void startBuyForForGoogle(GoodsUid) { fail(); }

void startBuyForForMyCard(GoodsUid, int, int) { fail(); }

}  // namespace kiv
