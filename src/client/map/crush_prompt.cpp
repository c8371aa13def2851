#include "client/map/dialogs.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

/// Offers to clear an outclassed stage at once instead of fighting it.
class CrushPrompt final : public Dialog {
public:
    explicit CrushPrompt(CastleUid castle) : Dialog("MapNianyaTip"), castle_(castle) {
        bind("pressedMapNianyaTipWellOver", [this] { crush(); });
        bind("pressedMapNianyaTipBattle", [this] { fight(); });
        bind("pressedMapNianyaTipClose", [this] { cancel(); });
        listen(event::sweepSuccess, [this] {
            dismissAtOnce();
            dispatch(event::show3D);
        });
    }

private:
    void crush() {
        if (castle_ == 0 || asked_) return;
        if (kivDocInfo->GetVipBuySumTimes(kivDocInfo->GetVipLevel(), VipRightKind::Crush) == 0) {
            playSound("UI_error");
            showDialog(CreateGeneralVipTips(VipTipsKind::Crush));
            return;
        }
        playSound("UI_saodang");
        asked_ = globals.IsNianYa = true;
        kivSocket->SendGameNianYaInfo(globals.DefaultCastleId, 0);
        kivSocket->SendGameSweepInfo(globals.DefaultCastleId, 1, 0);
        // A refusal is never answered, so the button cannot wait for the reply.
        after(1, [this] { asked_ = false; });
    }

    void fight() {
        playSound("UI_zhandoukaishi");
        if (castle_ != 0) director().replaceScene(CreateMapBattleMatchNetScene());
        globals.IsNianYa = false;
    }

    void cancel() {
        playSound("UI_close");
        dispatch(event::show3D);
        globals.IsNianYa = false;
        dismissAtOnce();
    }

    CastleUid castle_;
    bool asked_ = false;
};

}  // namespace

NodePtr CreateMapNianyaTip(CastleUid castle) { return makeNode<CrushPrompt>(castle); }

}  // namespace kiv
