/*
 * Judges a piece against what the class being played wears in its slot, and carries out a change
 * of outfit. Every verdict checks the piece's class first and then finds the rival through
 * rivalOf, which selects the player's own character, so even asking for a verdict can change that
 * shared selection. Wearing updates the local outfit before the request is sent. ownedPieces
 * copies the indexed list of kivDocInfo into plain records that can be sorted.
 */
#include <algorithm>
#include <tuple>

#include "client/equipment/parts.h"
#include "client/screen.h"

namespace kiv {
namespace {

bool fitsCurrentClass(EquipDbid dbid) {
    return kivDocInfo->GetEquipRoleLimit(kivDocInfo->GetEquipIdByDbid(dbid)) == kivPlayerInfo->getCurrentPlayerRole();
}

EquipPart partOf(EquipDbid dbid) { return kivDocInfo->GetEquipPart(kivDocInfo->GetEquipIdByDbid(dbid)); }

/// What the class being played wears where this piece would go.
EquipDbid rivalOf(EquipDbid dbid) {
    // wornPiece is not told whose outfit to read, so the selection has to be made first.
    selectOwnCharacter();
    return wornPiece(partOf(dbid));
}

double mainTotal(EquipDbid dbid) {
    const AttrValue main = kivDocInfo->GetEquipMainAttribute(dbid);
    // A value of 100 with an addition of 15 is compared as 115.
    return main.value + kivDocInfo->GetEquipMainAttributeAdd(dbid, main.kind);
}

std::vector<AttrValue> randomAttributes(EquipDbid dbid) {
    std::vector<AttrValue> lines;
    for (int i = 0; i < kivDocInfo->GetRandomAttributeAmount(dbid); ++i) {
        lines.push_back(kivDocInfo->GetRandomAttributeDetails(kivDocInfo->GetEquipRandomAttribute(dbid, i)));
    }
    return lines;
}

/// The kinds that a random attribute is compared by; a line of any other kind gets no arrow.
bool comparedKind(AttrKind kind) { return kind >= AttrKind::PhysicalAttack && kind <= AttrKind::Excellent; }

double sumOf(const std::vector<AttrValue>& lines, AttrKind kind) {
    double sum = 0;
    for (const AttrValue& line : lines) {
        // Lines of one kind add up, so 3 and 5 count as 8. A kind that is not compared gives 0.
        if (line.kind == kind && comparedKind(kind)) sum += line.value;
    }
    return sum;
}

}  // namespace

std::vector<OwnedPiece> ownedPieces(RoleId role, EquipPart part) {
    // The indexed reads below name neither role nor slot, so they depend on the list that this
    // call picks and must follow it.
    std::vector<OwnedPiece> pieces(kivDocInfo->GetEquipAmount(role, part, 0));
    for (int i = 0; OwnedPiece & piece : pieces) {
        piece.dbid = kivDocInfo->GetEquipDbid(i);
        // Both reads need the same index, so the step to the next one belongs in the second.
        piece.id = kivDocInfo->GetEquipId(i++);
        piece.state = kivDocInfo->CheckEquipState(piece.dbid);
        piece.worn = piece.state == 1;
        piece.part = kivDocInfo->GetEquipPart(piece.id);
        piece.role = kivDocInfo->GetEquipRole(piece.dbid);
        piece.level = kivDocInfo->GetEquipLevel(piece.dbid);
        piece.star = kivDocInfo->GetLocalEquipStar(piece.id);
    }
    return pieces;
}

bool bagOrder(const OwnedPiece& left, const OwnedPiece& right) {
    // Later members count only when the earlier ones tie: star 2 at level 9 comes before star 3 at
    // level 1.
    return std::tie(left.star, left.part, left.role, left.level) <
           std::tie(right.star, right.part, right.role, right.level);
}

EquipCompareMode compareModeFor(EquipDbid dbid) {
    // Tested before the class, so a worn piece of another class still counts as worn.
    if (kivDocInfo->CheckEquipState(dbid) == 1) return EquipCompareMode::Worn;
    return fitsCurrentClass(dbid) ? EquipCompareMode::Candidate : EquipCompareMode::OtherClass;
}

CompareVerdict abilityVerdict(EquipDbid dbid) {
    if (!fitsCurrentClass(dbid)) return CompareVerdict::Equal;
    const EquipDbid worn = rivalOf(dbid);
    if (!worn) return CompareVerdict::Better;
    return compareVerdict(kivDocInfo->GetEquipAbility(dbid), kivDocInfo->GetEquipAbility(worn));
}

CompareVerdict mainAttributeVerdict(EquipDbid dbid) {
    if (!fitsCurrentClass(dbid)) return CompareVerdict::Equal;
    const EquipDbid worn = rivalOf(dbid);
    if (!worn) return CompareVerdict::Better;
    const bool sameKind = kivDocInfo->GetEquipMainAttribute(worn).kind == kivDocInfo->GetEquipMainAttribute(dbid).kind;
    // Weapons with different main attributes are not measured against each other: the new one is
    // Better whatever the figures. In other slots the totals decide even when the kinds differ.
    if (partOf(dbid) == EquipPart::Weapon && !sameKind) return CompareVerdict::Better;
    return compareVerdict(mainTotal(dbid), mainTotal(worn));
}

std::vector<CompareVerdict> randomAttributeVerdicts(EquipDbid dbid) {
    if (!fitsCurrentClass(dbid) || kivDocInfo->GetEquipIdentify(dbid) != 0) return {};
    const std::vector<AttrValue> own = randomAttributes(dbid);
    const std::vector<AttrValue> worn = randomAttributes(rivalOf(dbid));
    std::vector<CompareVerdict> verdicts;
    for (const AttrValue& line : own) {
        // A line gets the verdict of its whole kind. Own lines of 3 and 5 against a worn 6 compare
        // as 8 to 6, and both get that verdict; a kind the worn piece lacks is compared with 0.
        verdicts.push_back(worn.empty()               ? CompareVerdict::Better
                           : !comparedKind(line.kind) ? CompareVerdict::Equal
                                                      : compareVerdict(sumOf(own, line.kind), sumOf(worn, line.kind)));
    }
    return verdicts;
}

std::vector<CompareVerdict> prefixVerdicts(EquipDbid dbid) {
    if (!fitsCurrentClass(dbid)) return {};
    const EquipDbid worn = rivalOf(dbid);
    // A prefix whose code the worn piece lacks keeps this starting verdict. Should the worn piece
    // carry a code twice, the later one decides.
    std::vector<CompareVerdict> verdicts(kivDocInfo->GetEquipPreFixAmount(dbid), CompareVerdict::Better);
    for (int line = 0; line < std::ssize(verdicts); ++line) {
        const StatsValue own = kivDocInfo->GetPreFixQuality(dbid, line);
        for (int i = 0; i < kivDocInfo->GetEquipPreFixAmount(worn); ++i) {
            const StatsValue rival = kivDocInfo->GetPreFixQuality(worn, i);
            if (rival.code == own.code) verdicts[line] = compareVerdict(own.value, rival.value);
        }
    }
    return verdicts;
}

void wearPiece(EquipPart part, EquipDbid dbid) {
    setWornPiece(part, dbid);
    kivSocket->SendChangeEquipInfo(kivPlayerInfo->getCurrentPlayerRole(), part, dbid);
}

void wearByHand(EquipDbid dbid, BonusCounts counts) {
    // A second press before the reply would overwrite the snapshots with the new outfit.
    if (!dbid || rivalOf(dbid) == dbid) return;
    // Has to happen while the old outfit is still on, thus before wearPiece.
    if (counts == BonusCounts::Save) SaveAllEquipInfo();
    // The guide step is completed before the check for pending polish, so it counts even if the
    // piece is then refused.
    if (isTutorialStep(wearPolishPieceStep) &&
        CheckThePolishEquip(kivPlayerInfo->getCurrentPlayerRole()) == Whereabouts::InBag) {
        kivDocInfo->SetTutorialComplete(wearPolishPieceStep);
        globals.IsInGuide = false;
    }
    // A refusal here leaves the outfit as it is and sends no request.
    if (kivDocInfo->GetOtherRandomAttributeAmount(dbid) > 0) return refuse(NoCompletedCode::PolishPending);
    playSound("UI_battle_requip");
    kivPlayerInfo->setPlayerAttribute();
    wearPiece(partOf(dbid), dbid);
}

}  // namespace kiv
