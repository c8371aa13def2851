#include "client/map/dialogs.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

/// Offers to clear an outclassed stage at once instead of fighting it.
class CrushPrompt final : public Dialog {
public:
    explicit CrushPrompt(CastleUid castle) : Dialog("MapNianyaTip") {
        // Either button does nothing for no stage.
        button("btnOver").setTag(castle);
        button("btnBattle").setTag(castle);
        bind("pressedMapNianyaTipWellOver", [this] { crush(); });
        bind("pressedMapNianyaTipBattle", [this] { fight(); });
        bind("pressedMapNianyaTipClose", [this] { cancel(); });
        listen(event::sweepSuccess, [this] {
            dismissAtOnce();
            dispatch(event::show3D);
        });
    }

private:
    // The shared guard holds Crush until its reply or refusal: a second press would crush, and pay, twice.
    void crush() {
        if (button("btnOver").tag() == 0) return;
        if (vipRight(VipRightKind::Crush) == 0) {
            playSound("UI_error");
            showDialog(CreateGeneralVipTips(VipTipsKind::Crush));
            return;
        }
        playSound("UI_saodang");
        globals.IsNianYa = true;
        // If the prompt is closed before the reply, that is shown as an ordinary sweep.
        globals.SweepTimes = 1;
        kivSocket->SendGameNianYaInfo(globals.DefaultCastleId, 0);
        kivSocket->SendGameSweepInfo(globals.DefaultCastleId, 1, 0);
    }

    void fight() {
        playSound("UI_zhandoukaishi");
        if (button("btnBattle").tag() != 0) director().replaceScene(CreateMapBattleMatchNetScene());
        globals.IsNianYa = false;
    }

    void cancel() {
        playSound("UI_close");
        dispatch(event::show3D);
        globals.IsNianYa = false;
        dismissAtOnce();
    }
};

}  // namespace

NodePtr CreateMapNianyaTip(CastleUid castle) { return makeNode<CrushPrompt>(castle); }

}  // namespace kiv
