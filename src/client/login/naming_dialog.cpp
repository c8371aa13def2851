#include "client/login/login.h"
#include "client/mvc/config/maskword.h"
#include "client/mvc/config/name_tables.h"
#include "client/screen.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr std::size_t charactersKeptOnReturn = 6;

std::string proposeName() {
    Random random(static_cast<std::uint64_t>(director().wallClock()));
    const std::string_view prefix = random.pick(NamePrefixConfig());
    return format("%s%s", prefix, random.pick(NameSuffixConfig()));
}

/// How often a name breaks the rule: once for any banned word, once for each blank, once if the core refuses it.
int faultsOfName(const std::string& name) {
    const auto blanks = static_cast<int>(std::count(name.begin(), name.end(), ' '));
    return findMaskWord(name).has_value() + blanks + !kivDocInfo->IsValidUserNameString(name);
}

/// Names the account's first character. It stays open until the core changes the scene.
class NamingDialog final : public Dialog {
public:
    NamingDialog() : Dialog("ChoiceRoleNameFrame"), box_(editBox("EditName")) {
        play("FI");
        box_.setText(proposeName());
        box_.returned = [this] { shorten(); };
        bind("pressedChangeName", [this] { box_.setText(proposeName()); });
        bind("pressedYes", [this] { confirm(); });
        bind("pressedNo", [this] { dismissAtOnce(); });
        listen(event::createCharInfo, [this] { label("txtInfo").setText(kivSocket->GetLastInfoMsg()); });
    }

private:
    void shorten() {
        const auto characters = g_getStringTable(box_.text());
        if (characters.size() <= charactersKeptOnReturn) return;
        std::string kept;
        for (std::size_t i = 0; i < charactersKeptOnReturn; ++i) kept += characters[i];
        box_.setText(kept);
    }

    // The shared guard holds Confirm until the reply or refusal: a second press would ask for the character twice.
    void confirm() {
        const std::string name = box_.text();
        if (name.empty()) return;
        const int faults = faultsOfName(name);
        for (int i = 0; i < faults; ++i) createGeneralNoCompleted2(NoCompletedCode::NameRefused);
        if (faults == 0) kivPlayerInfo->createPlayerCharacter(globals.CreateRoleType, name);
    }

    EditBox& box_;
};

}  // namespace

NodePtr CreateChoiceRoleNameFrame() { return makeNode<NamingDialog>(); }

}  // namespace kiv
