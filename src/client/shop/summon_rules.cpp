/*
 * Decides which summon is on offer, whether the player can make it, and which one was sent last.
 * listedOffer() reads a fixed table as it stands, while currentOffer() takes the first row that
 * fits and adapts it to tickets and free draws. Callers run passesSummonCheck() before
 * sendSummon(), and lastSummonSent() gives the offer back when the reply arrives.
 */
#include "client/shop/summon_rules.h"

#include "client/equipment/equipment.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

/// A ticket's draw stands before the paid one that it replaces.
constexpr std::array offers{
    SummonOffer{SummonKind::GoldOne, SummonTimer::Gold, 1, 0, 10000},
    SummonOffer{SummonKind::GoldTen, SummonTimer::Gold, 10, 0, 90000},
    SummonOffer{SummonKind::TicketOne, SummonTimer::Diamond, 1, singleTicket, 0},
    SummonOffer{SummonKind::DiamondOne, SummonTimer::Diamond, 1, 0, 288},
    SummonOffer{SummonKind::TicketTen, SummonTimer::Diamond, 10, tenTicket, 0},
    SummonOffer{SummonKind::DiamondTen, SummonTimer::Diamond, 10, 0, 2590},
};

struct SentSummon {
    SummonOffer offer;
};

// Once the wait is over the diamond chest is free, while the gold chest also needs a free draw
// left.
bool freeDrawOpen(SummonTimer chest) {
    if (kivDocInfo->GetSummonResetTime(chest) > 0) return false;
    return chest == SummonTimer::Diamond || kivDocInfo->GetSummonLeftTimes(chest) > 0;
}

}  // namespace

SummonOffer listedOffer(SummonKind kind) {
    for (const SummonOffer& offer : offers) {
        if (offer.kind == kind) return offer;
    }
    return {};
}

SummonOffer currentOffer(SummonTimer chest, int count) {
    for (SummonOffer offer : offers) {
        if (offer.chest != chest || offer.count != count) continue;
        // Without a ticket the loop goes on to the paid row: a single diamond draw then costs 288,
        // or 0 when the free draw is open.
        if (offer.ticket != 0 && kivDocInfo->GetItemAmountByType(offer.ticket) <= 0) continue;
        offer.free = offer.ticket == 0 && count == 1 && freeDrawOpen(chest);
        if (offer.free) offer.price = 0;
        return offer;
    }
    return {};
}

SummonOffer againOffer(SummonKind drawn) {
    const SummonOffer same = listedOffer(drawn);
    // A paid or free draw is offered again at its list price. After a ticket the holdings are
    // looked up anew, so using the last one leads on to the row without a ticket.
    return same.ticket != 0 ? currentOffer(same.chest, same.count) : same;
}

std::string priceText(const SummonOffer& offer) { return offer.free ? language(5311) : format("%d", offer.price); }

SummonCheck checkSummon(const SummonOffer& offer) {
    // A full bag is reported first, even when money is short too. Ticket and free offers have a
    // price of 0, so a balance of 0 is enough for them.
    if (isBagFull()) return SummonCheck::BagFull;
    if (offer.chest == SummonTimer::Gold) {
        return kivDocInfo->GetAccountGold() < offer.price ? SummonCheck::GoldShort : SummonCheck::Go;
    }
    return kivDocInfo->GetAccountDiamond() < offer.price ? SummonCheck::DiamondsShort : SummonCheck::Go;
}

bool passesSummonCheck(const SummonOffer& offer, Node& parent) {
    const SummonCheck check = checkSummon(offer);
    if (check == SummonCheck::Go) return true;
    playSound("UI_error");
    if (check == SummonCheck::BagFull) {
        ShowNoCompleted(NoCompletedCode::BagFull);
    } else if (check == SummonCheck::DiamondsShort) {
        parent.add(CreateGeneralTips2(1), DlgLayerZ);
    } else {
        parent.add(CheckAllBadgeInfo().empty() ? CreateShopBuyGoldLayer() : CreateEquipSellTips(), DlgLayerZ);
    }
    return false;
}

void sendSummon(const SummonOffer& offer) {
    // Stored before sending, so the record is in place when the reply is handled.
    shared<SentSummon>().offer = offer;
    kivSocket->SendSummonReward(offer.kind);
}

SummonOffer lastSummonSent() { return shared<SentSummon>().offer; }

}  // namespace kiv
