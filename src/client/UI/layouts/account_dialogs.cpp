/*
 * Builds the dialogs for logging out and for binding a further account, each behind a factory that
 * returns it as a `NodePtr`. Logging out and binding are left to `kivDocInfo`, and the dialogs
 * keep no account state of their own. What they show is fixed in their constructors, so the
 * binding dialog closes on `event::addAccountType` rather than bring itself up to date.
 */
#include "client/login/login.h"
#include "client/screen.h"

namespace kiv {
namespace {

// A Google account gets text 5777; a type without a case of its own gets 5560.
LanguageId logoutText(AccountType type) {
    switch (type) {
        case AccountType::Guest: return 5775;
        case AccountType::Facebook: return 5776;
        case AccountType::Google: return 5777;
        case AccountType::GameCenter: return 5778;
        default: return 5560;
    }
}

/// Asks before logging out. After Yes it stays until the core changes the scene.
class GeneralIDTips final : public Dialog {
public:
    GeneralIDTips() : Dialog("GeneralIDTips") {
        label("logoutTips").setText(language(logoutText(kivDocInfo->checkAccountType())));
        label("logoutHomeTip").setText(language(5561));
        bind("btnYesButton", [] { kivDocInfo->logoutGame(); });
        bind("btnNOButton", [this] { dismissAtOnce(); });
        bind("pressedClose", [this] { dismissAtOnce(); });
    }
};

/// The account was logged in elsewhere; the only way on is to log out.
class GeneralIDTips2 final : public Dialog {
public:
    GeneralIDTips2() : Dialog("GeneralIDTips2") {
        label("logInOther").setText(language(5562));
        label("loginOtherTip").setText(language(5563));
        bind("pressedClose", [] { kivDocInfo->logoutGame(); });
    }
};

// Ties a service to the account type that tells it is bound already, and to the label, image and
// callback names its row has in the layout.
struct BindRow {
    BindService service;
    AccountType bound;
    const char* name;
    const char* label;
    const char* image;
    const char* callback;
};

// The table must live as long as the program, because the callbacks made in `offer` keep
// references to its rows.
constexpr BindRow bindRows[] = {
    {BindService::Facebook, AccountType::Facebook, "Facebook", "fbLogin", "FBBindSprite", "pressedfacebook"},
    {BindService::GameCenter, AccountType::GameCenter, "Game Center", "gCLogin", "GCBindSprite", "pressedgamecenter"},
    {BindService::Google, AccountType::Google, "Google", "googleLogin", "GOBindSprite", "pressedgoogle"},
};

class TalBindID final : public Dialog {
public:
    TalBindID() : Dialog("TalBindID") {
        // Android hides the Game Center row and iOS the Google row; on other platforms both are
        // shown. Hidden rows are still filled and bound below.
        node("gamecenterNode").setVisible(director().platform() != PlatformKind::Android);
        node("googleNode").setVisible(director().platform() != PlatformKind::Ios);
        label("bindFBApp").setText(language(5510));
        for (const BindRow& row : bindRows) offer(row);
        reflow();

        bind("pressedClose", [this] { dismissAtOnce(); });
        listen(event::addAccountType, [this] { dismissAtOnce(); });
    }

private:
    void offer(const BindRow& row) {
        label(row.label).setText(language(5513) + row.name);
        if (kivDocInfo->checkAccountType() == row.bound) {
            constexpr Color greyed{150, 150, 150};
            node(row.image).setColor(greyed);
            if (row.service == BindService::Facebook) node(row.label).setColor(greyed);
        }
        bind(row.callback, [&row] {
            // The type is asked for again at the tap, because the grey set above is only a colour
            // and does not stop the touch. A tap on the service the account already has does
            // nothing.
            if (kivDocInfo->checkAccountType() != row.bound) kivDocInfo->addAccountType(row.service);
        });
    }
};

}  // namespace

NodePtr createGeneralIDTips() { return makeNode<GeneralIDTips>(); }
NodePtr createGeneralIDTips2() { return makeNode<GeneralIDTips2>(); }
NodePtr createTalBindID() { return makeNode<TalBindID>(); }

}  // namespace kiv
