/*
 * Holds the small message dialogs: a placeholder, the diamond shortage, errors, the login notice,
 * the star-up hints and the attribute help. Each class loads a named layout, sets its variant in
 * the constructor and binds the layout's callbacks to closing. The factories at the end mostly
 * just return a node for the caller to show. The error box differs: its factory shows it directly,
 * replaces an earlier one, and dispatches hide3D, which the box's buttons answer with show3D.
 */
#include "client/widgets/message_boxes.h"

#include "client/login/login.h"
#include "client/screen.h"
#include "client/widgets/lists.h"
#include "client/widgets/rich_text.h"

namespace kiv {
namespace {

class PlaceholderBox final : public Dialog {
public:
    PlaceholderBox() : Dialog("DlgGeneral") {
        bind("pressedClose", [this] { dismissAtOnce(); });
        onTouchOutside([this] { dismiss(0.1); }, "spritePanel");
    }
};

class NoDiamondsBox final : public Dialog {
public:
    explicit NoDiamondsBox(int kind) : Dialog("GeneralTips2") {
        // Only kind 1 plays the appearance; any other value uses the still timeline.
        play(kind == 1 ? "NoDiamondApp" : "still");
        bind("onClickYes", [this] {
            playSound("UI_click_pop");
            // The box goes before the recharge page is opened, so it does not remain over it.
            dismissAtOnce();
            openRecharge();
        });
        for (const char* callback : {"onClickNo", "pressedClose"}) {
            bind(callback, [this] {
                playSound("UI_close");
                dismissAtOnce();
            });
        }
    }
};

class ErrorBox final : public Dialog {
public:
    static constexpr int sceneTag = 99999;
    static constexpr int layer = 100000;
    /// Marks the box as the testers' notice, in every language.
    static constexpr std::string_view prefix = "[内部测试提示框]";

    explicit ErrorBox(const std::string& message) : Dialog("GeneralErrorTips") {
        letTouchesThrough();
        // The message "1" is a signal rather than a text: it leaves the label as the layout has
        // it.
        if (message != "1") label("lblError").setText(std::string(prefix) + message);
        play("NoDiamondApp");
        for (const char* callback : {"pressedClose", "pressedOk"}) {
            bind(callback, [this] {
                // Answers the hide3D sent when the box was opened; a new way to close the box has
                // to dispatch this too.
                dispatch(event::show3D);
                dismissAtOnce();
            });
        }
    }
};

constexpr float shortestNotice = 30;
constexpr float tallestNotice = 280;

class LoginNoticeBox final : public Dialog {
public:
    LoginNoticeBox() : Dialog("GeneralNoticeTips") {
        node("lblText").hide();
        const std::string stored = settings().getString(setting::notice);
        // Without a stored notice, a built-in markup is filled with a translated text; otherwise
        // the login part of the stored notice is used.
        const std::string markup = stored.empty() ? format("<cl=7 fs=4 fn=1 con=&s&s%s~></p>", language(5773))
                                                  : NoticeText::parse(stored).login;

        Node& content = node("nodeContent");
        // The order matters here. The text is laid out at the holder's width to learn its height,
        // then the holder is fitted, and only then is the list created with the holder's new size.
        auto lines = createRichText(markup, content.size().width);
        // A text 12 high gets a holder of 30, one of 150 keeps its 150, and one of 400 gets 280
        // and scrolls.
        fitListHolder(*this, content, std::max(shortestNotice, lines->size().height), tallestNotice);
        RichText& text = content.emplace<ListView>(content.size()).append(std::move(lines));
        text.onLink([] { gameCore->thirdHelper().joinGroup(); });

        bind("onClickClose", [this] {
            playSound("UI_close");
            dismissAtOnce();
        });
    }
};

class StarUpTip final : public Dialog {
public:
    explicit StarUpTip(StarUpTipKind kind) : Dialog("GeneralTipStarUp") {
        // Shows a text and its picture together if their kind is the one asked for, and hides them
        // otherwise. Strengthen, for instance, shows labelTipNoIntensify and nodeIntensify and
        // hides the other two pairs.
        const auto variant = [&](StarUpTipKind own, std::string_view text, std::string_view picture) {
            node(text).setVisible(kind == own);
            node(picture).setVisible(kind == own);
        };
        // Relies on Stars, Strengthen and Sweep lying together in the enumeration. A kind outside
        // that span leaves the layout's own visibility untouched.
        if (kind >= StarUpTipKind::Stars && kind <= StarUpTipKind::Sweep) {
            variant(StarUpTipKind::Stars, "labelTipNoStar", "nodeStarUp");
            variant(StarUpTipKind::Strengthen, "labelTipNoIntensify", "nodeIntensify");
            variant(StarUpTipKind::Sweep, "labelTipNoSweep", "nodeSweep");
        }
        for (const char* callback : {"pressedGeneralTipStarUpOk", "pressedGeneralStarUpClose"}) {
            bind(callback, [this] {
                playSound("UI_close");
                dismiss();
            });
        }
        onTouchOutside([this] { dismiss(); }, "nodeReck");
    }
};

class AttributeHelp final : public Dialog {
public:
    AttributeHelp() : Dialog("IconDetails") {
        constexpr Size content{200, 480};
        // The origins of the three sections within the content, from the top one down.
        constexpr std::array<Vec2, 3> sections{{{100, 430}, {100, 250}, {100, 120}}};
        // The view opens on the first section; the band above it shows only when pulled.
        constexpr Vec2 opening{0, -200};
        play("normal");
        Node& holder = node("nodeList");
        ScrollView& view = holder.setChild(makeNode<ScrollView>(holder.size()));
        view.setContentSize(content);
        // Sections are numbered from 1, as CreateIconDetailsAttribute expects, hence the step back
        // by one for the array.
        for (int section = 1; section <= std::ssize(sections); ++section) {
            view.container().add(CreateIconDetailsAttribute(section)).setPosition(sections[section - 1]);
        }
        view.setOffset(opening);
        view.setCameraMask(holder.cameraMask());
        bind("pressedIconDetailsClose", [this] {
            playSound("UI_close");
            dismiss();
        });
    }
};

}  // namespace

NodePtr CreateDlgGeneralLayer() { return makeNode<PlaceholderBox>(); }

NodePtr CreateGeneralTips2(int kind) { return makeNode<NoDiamondsBox>(kind); }

void CreateGeneralErrorTips(const std::string& message) {
    dispatch(event::hide3D);
    // Must come before showDialog, because the new box carries the same tag and would otherwise be
    // removed itself. Repeated errors thus leave one box, with the latest message.
    director().currentScene().removeChildByTag(ErrorBox::sceneTag);
    showDialog(makeNode<ErrorBox>(message), ErrorBox::layer, ErrorBox::sceneTag);
}

NodePtr CreateGeneralNoticeTips() { return makeNode<LoginNoticeBox>(); }

NodePtr createGeneralTipStarUp(StarUpTipKind kind) { return makeNode<StarUpTip>(kind); }

NodePtr createIconDetails() { return makeNode<AttributeHelp>(); }

// Section 2 plays "base" and 3 plays "other"; any other number falls back to "normal", the look of
// section 1.
NodePtr CreateIconDetailsAttribute(int section) {
    auto texts = makeNode<Layout>("IconDetailsAttribute");
    texts->play(section == 2 ? "base" : section == 3 ? "other" : "normal");
    texts->reflow();
    return texts;
}

}  // namespace kiv
