/*
 * Runs the settings dialog, its three reminder switches and the two small dialogs it opens for
 * invitations and groups. The channel picks the layout. The constructor loads the settings into
 * kivDocInfo, the switches and sliders read and change them there, and leaving the scene writes
 * them back; a timer applies the volumes each second meanwhile. The referral layout differs in its
 * support button, which takes an invite code until one has been redeemed.
 */
#include "client/home/home_parts.h"
#include "client/login/login.h"
#include "client/screen.h"
#include "client/social/social.h"
#include "client/tasks/tasks.h"

namespace kiv {
namespace {

constexpr std::string_view referralLayout = "TalSet_rv";
constexpr std::string_view codeRedeemedKey = "KIV_Invite_Code_str";

/// The dialog's words stand out from its art by a thin black edge.
Label& outlined(Label& label) {
    label.setOutline(1, rgb(0x000000));
    return label;
}

/// One of the three reminders.
class TalSetSwitch final : public Layout {
public:
    // The setting behind `index` is read afresh at each press, so the switch flips what is stored
    // now and not what it last showed. "normal" and "inactive" give the opening state; "on" and
    // "off" play when it changes.
    explicit TalSetSwitch(int index) : Layout("TalSetSwitch") {
        for (const auto& [outlet, id] : {std::pair{"txtSwitchOn", 5307}, std::pair{"txtSwitchOff", 5308}}) {
            outlined(label(outlet)).setText(kivDocInfo->GetLocaleTxt(id));
        }
        play(kivDocInfo->GetSysSetting(index) ? "normal" : "inactive");
        bind("pressSwitch", [this, index] {
            const bool on = !kivDocInfo->GetSysSetting(index);
            kivDocInfo->SetSysSetting(index, on);
            play(on ? "on" : "off");
        });
    }
};

class TalSetInvitation final : public Dialog {
public:
    TalSetInvitation() : Dialog("TalSetInvitation") {
        label("chooseFBApp").setText(language(5493));
        label("contentInfo").setText(language(5772));
        label("GameName").setText("");
        // Sending the invitation leaves the dialog open; the event below closes it.
        bind("btnInviteButton", [] { kivDocInfo->inviteGameInfo(); });
        bind("pressedClose", [this] { dismissAtOnce(); });
        listen(event::inviteGameInfo, [this] { dismissAtOnce(); });
    }
};

class TalGroupJoin final : public Dialog {
public:
    TalGroupJoin() : Dialog("TalGroupJoin") {
        label("chooseAppGroup").setText(language(5559));
        bind("btnFbGroupButton", [] { kivDocInfo->gotoGroup(1); });
        bind("btnLineGroupButton", [] { kivDocInfo->gotoGroup(2); });
        bind("pressedClose", [this] { dismissAtOnce(); });
    }
};

class SettingsDialog final : public Dialog {
public:
    explicit SettingsDialog(std::string_view layout) : Dialog(layout) {
        if (settings().getString(setting::notice).find('#') != std::string::npos) {
            kivDocInfo->SpriteNormalToGray(node("SpriteNotice"));
        }
        // The settings and volumes come out of the game's document before anything shows them.
        kivDocInfo->FromDocSysSetting();
        fillLabels();
        addSliders();
        addSwitches();
        bindButtons();
        // Has to follow bindButtons, which binds the same pressSupply to the help pages.
        if (layout == referralLayout) offerReferralCode();

        onTouchOutside([this] { dismiss(); }, "nodeEquipTipsReck");
        every(1, [] { kivDocInfo->SetSoundEngineVolume(); });
        onExit([] {
            // Mirrors FromDocSysSetting above: what was loaded on opening is handed back on
            // leaving, however the dialog was closed.
            kivDocInfo->ToDocSysSetting();
            kivDocInfo->SetSoundEngineVolume();
        });
    }

private:
    void fillLabels() {
        constexpr std::pair<std::string_view, LanguageId> captions[]{
            {"txtMusic", 5302},  {"txtSound", 5303}, {"txtFatigue", 5304}, {"txtMail", 5305},
            {"txtActive", 5306}, {"txtUsr", 5570},   {"txtCopy", 5711},
        };
        for (const auto& [outlet, id] : captions) outlined(label(outlet)).setText(kivDocInfo->GetLocaleTxt(id));
        outlined(label("txtUsrId")).setText(kivDocInfo->player_acc_id());
    }

    void addSliders() {
        // The value goes in before the handler is attached, so filling a slider cannot call back
        // into the volume.
        slider("nodeMusic").setValue(kivDocInfo->GetSoundEngineMusicVolume());
        slider("nodeMusic").changed = [](float volume) { kivDocInfo->SetSoundEngineMusicVolume(volume); };
        slider("nodeSound").setValue(kivDocInfo->GetSoundEngineSoundVolume());
        slider("nodeSound").changed = [](float volume) { kivDocInfo->SetSoundEngineSoundVolume(volume); };
    }

    void addSwitches() {
        int index = 0;
        // Position is the setting's index: fatigue 0, mail 1, active 2. Reordering the holders
        // would tie the switches to the wrong settings.
        for (const char* holder : {"nodeFatigue", "nodeMail", "nodeActive"}) {
            node(holder).emplace<TalSetSwitch>(index++);
        }
    }

    void bindButtons() {
        bind("pressedClose", [this] { dismiss(); });
        bind("pressInvite", [] { showDialog(makeNode<TalSetInvitation>()); });
        bind("pressTalk", [] { showDialog(makeNode<TalGroupJoin>()); });
        bind("pressSupply", [] { kivDocInfo->showHelpShiftFAQ(); });
        bind("pressSign", [] { ShowWeeklyLoginLayer(); });
        bind("pressLogout", [] { showDialog(createGeneralIDTips()); });
        bind("pressAccount", [] { showDialog(createTalBindID()); });
        bind("pressCopy", [] { kivDocInfo->getInfoBySelector(InfoSelector::CopyAccountId); });
        bind("pressNotes", [] {
            if (NodePtr notice = createGameNotice(false)) showDialog(std::move(notice));
        });
    }

    /// In this edition the support button takes a referral code instead, once on each device.
    void offerReferralCode() {
        // The invite picture and the support button trade places on the stored flag, so one of the
        // two shows at a time.
        const auto refresh = [this] {
            const bool redeemed = settings().getBool(codeRedeemedKey);
            node("SpriteInvite").setVisible(redeemed);
            node("btnSupply").setVisible(!redeemed);
        };
        refresh();
        bind("pressSupply", [] { showDialog(createInviteCodeTip()); });
        listen(event::getInViteCodeSuccess, [refresh] {
            // Stored before the refresh, which reads the flag back.
            settings().set(codeRedeemedKey, true);
            refresh();
        });
    }
};

}  // namespace

// Channels 9, 14 and 28 share one layout, which is why the range below stops at 13 and names 15
// apart. Channel 12 gives "TalSet", and an unlisted one such as 20 falls through to "TalSet_cn".
std::string_view settingsLayoutFor(ChannelCode channel) {
    if (channel == 9 || channel == 14 || channel == 28) return "TalSet_gf";
    if (channel == 19) return referralLayout;
    if ((channel >= 10 && channel <= 13) || channel == 15) return "TalSet";
    return "TalSet_cn";
}

NodePtr createSettingsDialog(ChannelCode channel) { return makeNode<SettingsDialog>(settingsLayoutFor(channel)); }

}  // namespace kiv
