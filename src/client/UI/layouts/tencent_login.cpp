/*
 * Offers two login services on a panel that stays hidden until the server items arrive. A press
 * notes the chosen service in the settings and starts the core's login; failure makes the buttons
 * usable again, and the login callback clears the note and removes the panel.
 */
#include "client/UI/layouts/tencent_login.h"

#include "client/screen.h"

namespace kiv {
namespace {

enum class SocialLogin { None = 0, WeChat = 1, QQ = 2 };

class TencentLogin final : public Layout {
public:
    TencentLogin() : Layout("TencentLogin") {
        hide();
        swallowTouches();
        bind("pressedWeixin", [](Button& sender) { logIn(sender, SocialLogin::WeChat); });
        bind("pressedQQ", [](Button& sender) { logIn(sender, SocialLogin::QQ); });

        listen(event::gotServerItems, [this] { show(); });
        listen(event::sdkLoginFailure, [this] {
            // Only the pressed button was disabled, but the event does not tell which, so both are
            // enabled.
            button("btnWeixin").setEnabled(true);
            button("btnQQ").setEnabled(true);
        });
        listen(event::tencentLoginCallBack, [this] {
            settings().set(setting::socialLogin, raw(SocialLogin::None));
            remove();
        });
    }

private:
    static void logIn(Button& sender, SocialLogin service) {
        sender.setEnabled(false);
        settings().set(setting::socialLogin, raw(service));
        kivDocInfo->StartQdLogin(1);
    }
};

}  // namespace

NodePtr createTencentLogin() { return makeNode<TencentLogin>(); }

}  // namespace kiv
