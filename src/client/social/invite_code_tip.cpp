/*
 * Shows a text entry for a code, shortens it when editing returns and sends it if its length is
 * accepted. Sending does not close the dialog: the success event does that with a toast, while the
 * failure event empties the entry for another try.
 */
#include "client/mvc/helper/global_func.h"
#include "client/screen.h"
#include "client/social/social.h"
#include "client/widgets/dialog.h"
#include "client/widgets/palette.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr LanguageId explanation = 5864;
constexpr std::size_t charactersKept = 10;
constexpr std::size_t fewestBytes = 4;
constexpr std::size_t mostBytes = 10;
constexpr Size entrySize{180, 25};
constexpr Vec2 entryPlace{90, 15};
constexpr float entryFont = 15;
constexpr int entryMostCharacters = 50;
/// The entry is drawn on the dialog's own field.
constexpr const char* entryFrame = "icon_transparent.png";

/// Takes a referral code that another player passed on, and sends it to be redeemed.
class InviteCodeTip final : public Dialog {
public:
    InviteCodeTip() : Dialog("InviteCodeTip") {
        auto entry = makeNode<EditBox>();
        if (kivDocInfo->LoadSpritePlist(entryFrame)) entry->setPicture(entryFrame);
        entry->setSize(entrySize);
        entry->setPosition(entryPlace);
        entry->setTextStyle({.size = entryFont, .color = palette::text}, palette::quiet);
        // Wider than the ten characters that cut keeps once the entry returns.
        entry->setMaxLength(entryMostCharacters);
        entry->setPlaceholder("点击输入(限4-10个字符)");
        entry->returned = [this] { cut(); };
        // The local pointer is given away here, so all later access goes through entry_.
        entry_ = node("NodeEditeCode").add(std::move(entry));
        label("LabelInviteTxt").setText(language(explanation));

        bind("btnYesButton", [this] { send(); });
        bind("btnNOButton", [this] { entry_->setText(""); });
        bind("pressedClose", [this] { dismissAtOnce(); });
        listen(event::getInViteCodeSuccess, [this] {
            showStageToast(StageNoCompletedCode::InviteCodeAccepted);
            dismissAtOnce();
        });
        listen(event::getInViteCodeFailure, [this] {
            entry_->setText("");
            showStageToast(StageNoCompletedCode::InviteCodeRefused);
        });
    }

private:
    // Rebuilds the text from the first ten pieces of g_getStringTable, so the cut falls between
    // pieces and never inside one. Twelve pieces lose the last two; ten or fewer leave the text
    // untouched.
    void cut() {
        const std::vector<std::string> characters = g_getStringTable(entry_->text());
        if (characters.size() <= charactersKept) return;
        std::string kept;
        for (std::size_t i = 0; i < charactersKept; ++i) kept += characters[i];
        entry_->setText(kept);
    }

    void send() {
        const std::string code = entry_->text();
        // The limits count bytes and both ends pass: 4 and 10 are sent, 3 and 11 only raise the
        // toast and keep the text.
        if (code.size() < fewestBytes || code.size() > mostBytes)
            return showStageToast(StageNoCompletedCode::InviteCodeLength);
        // A second press before the answer would redeem the code twice: the common guard holds it until then.
        kivSocket->SendInviteCodeInfo(code);
    }

    Handle<EditBox> entry_;
};

}  // namespace

NodePtr createInviteCodeTip() { return makeNode<InviteCodeTip>(); }

}  // namespace kiv
