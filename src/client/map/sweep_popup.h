#pragma once

#include "client/map/stage_checks.h"
#include "client/widgets/stage_popup.h"

namespace kiv {

/// A stage popup with the two sweep buttons.
class SweepPopup : public StagePopup {
protected:
    SweepPopup(std::string_view layout, SweepSteps steps, bool singleAtOpening = false);

    virtual CastleDifficulty difficulty() const { return 0; }
    virtual SweepMode sweepMode(bool multi) const { return multi ? SweepMode::NormalMany : SweepMode::NormalOnce; }
    /// Shows what a sweep has brought. Only the top-most popup is asked.
    virtual void showSpoils();
    /// The tickets and the counts on the sweep buttons; the single sweep's count is written only where a sweep's
    /// reply or a used-up allowance gives it one, or always with `singleAtOpening`.
    virtual void refreshCounts(bool afterReply);

private:
    void sweep(int count, bool multi);
    void refreshTickets();

    const SweepSteps steps_;
    const bool singleAtOpening_;
};

/// Leaves for the battle of a normal stage: by way of the partner show, if it is one of the stages up to
/// `lastShowStage` that introduce a partner and that partner is deployed.
void launchNormalStage(CastleUid castle, CastleUid lastShowStage);

}  // namespace kiv
