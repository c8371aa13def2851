/*
 * Lets the player choose classes and star grades and decomposes the matching pieces with one
 * request. A class toggle reloads the pieces, clears the star choices and recounts the rows, so
 * stars are chosen after classes. On Yes the returns are summed locally into lines_ as the request
 * goes out, and the success event later shows those lines over a rebuilt bag page.
 */
#include "client/equipment/decompose.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/rewards.h"

namespace kiv {
namespace {

constexpr Color emptyRow{255, 0, 0};
constexpr Color countedRow{255, 255, 255};

/// Decomposes every unlocked bag piece of the chosen classes and star grades at once.
class DecomposeBulk final : public Dialog {
public:
    DecomposeBulk() : Dialog("AKeyDecompose") {
        label("labelRoleChoose").setText(language(5875));
        label("labelStarChoose").setText(language(5876));
        label("labelTip1").setText(language(5877));
        label("labelTip2").setText(language(5878));
        refreshRows();

        bind("pressedTypeWarrior", [this] { toggleClass(0); });
        bind("pressedTypeMaster", [this] { toggleClass(1); });
        bind("pressedTypeArcher", [this] { toggleClass(2); });
        for (int flag = 1; flag < allStarsFlag; ++flag) {
            bind(format("pressedDecompose%dstar", flag), [this, flag] { toggleStar(flag); });
        }
        bind(format("pressedDecompose%dstar", allStarsFlag), [this] { toggleAllStars(); });
        bind("pressedAKeyDecomposeYes", [this] { decompose(); });
        for (const char* press : {"pressedAKeyDecomposeNo", "pressedAKeyDecomposeClose"})
            bind(press, [this] { close(); });
        listen(event::aKeyDecomposeSuccess, [this] { decomposed(); });
    }

private:
    static constexpr std::array<const char*, 3> classMarkers{"TypeWarrior", "TypeMaster", "TypeArcher"};

    int code() const { return DecomposeClassCode(classes_[0], classes_[1], classes_[2]); }

    void toggleClass(int index) {
        classes_[index] = !classes_[index];
        // The marker works in reverse: it is visible while its class is left out.
        node(classMarkers[index]).setVisible(!classes_[index]);
        refreshRows();
    }

    void setStar(int flag, bool on) {
        // Flags count from 1 and the array from 0, so the flag for all grades lives at index 7.
        stars_[flag - 1] = on;
        node(format("ChooseStar%d", flag)).setVisible(on);
    }

    void refreshRows() {
        pieces_ = decomposablePieces(code());
        for (int flag = 1; flag <= allStarsFlag; ++flag) {
            // Choices are dropped on each recount, as a grade chosen earlier may have no pieces
            // under the new classes.
            setStar(flag, false);
            // With no class chosen the count is forced to 0, whatever the list holds, which
            // disables and shades the row.
            const int count = code() == 0 ? 0 : piecesOfStar(pieces_, flag);
            button(format("btnStar%d", flag)).setEnabled(count > 0);
            node(format("ShadeStarUp%d", flag)).setVisible(count == 0);
            node(format("ShadeStarDown%d", flag)).setVisible(count == 0);
            Label& number = label(format("labelStar%d", flag));
            number.setText(count);
            number.setColor(count == 0 ? emptyRow : countedRow);
        }
    }

    void toggleStar(int flag) {
        if (!stars_[flag - 1]) {
            if (code() != 0) setStar(flag, true);
            return;
        }
        setStar(flag, false);
        // Once a single grade is off, the choice is no longer all grades, so that flag goes off
        // too. Switching the seven grades on one by one does not switch it on.
        setStar(allStarsFlag, false);
    }

    void toggleAllStars() {
        const bool on = !stars_[allStarsFlag - 1];
        if (on && code() == 0) return;
        // Grades without pieces stay off. If the list holds only grades 2 and 4, switching on all
        // grades sets flags 2, 4 and 8.
        for (int flag = 1; flag <= allStarsFlag; ++flag) setStar(flag, on && piecesOfStar(pieces_, flag) > 0);
    }

    void decompose() {
        const bool allStars = stars_[allStarsFlag - 1];
        // The last element is the flag for all grades and is left out here, as it is in the copy
        // below.
        const bool someStar = std::any_of(stars_.begin(), stars_.end() - 1, [](bool on) { return on; });
        if (code() == 0) return close();
        // A full bag keeps the dialog open with its choices, while a missing class or star choice
        // closes it as No would.
        if (refusedForFullBag()) return;
        if (!allStars && !someStar) return close();

        playSound("UI_fenjie");
        std::array<bool, 7> sent{};
        std::copy(stars_.begin(), stars_.end() - 1, sent.begin());
        // The request names all seven grades here, including those that toggleAllStars left off
        // for want of pieces.
        if (allStars) sent.fill(true);
        kivSocket->SendAKeyDecomposeInfo(sent, allStars, code());

        // Worked out afresh for each request, so that a second Yes does not count the same returns twice.
        lines_.clear();
        const std::vector<OwnedPiece> pieces = decomposablePieces(code());
        for (int flag = 1; flag <= allStarsFlag; ++flag) {
            // Counts either the flag for all grades or the single ones, never both. With 2, 4 and
            // 8 on, only 8 passes, so a piece of grade 2 is not added twice; with just 2 and 4 on,
            // both pass.
            if (stars_[flag - 1] && allStars == (flag == allStarsFlag)) addReturnsOf(pieces, flag);
        }
    }

    /// The returns of the pieces that a star flag takes, in list order.
    void addReturnsOf(const std::vector<OwnedPiece>& pieces, int flag) {
        for (const OwnedPiece& piece : pieces) {
            if (flag == allStarsFlag || piece.star == flag) {
                addReturnLines(lines_, decomposeReturns(piece.dbid), EmptyItems::Keep);
            }
        }
    }

    void close() {
        playSound("UI_close");
        dismiss();
    }

    void decomposed() {
        // A further success event during the closing would otherwise mount the page and show the
        // rewards a second time.
        if (closing()) return;
        close();
        mountPage(CreateTeamItemScene(BagTab::Equipment));
        ShowMainUiButtonControls(MainTab::Bag, false);
        showDialog(CreateGeneralGetNewLayer(lines_, true));
    }

    // All classes start chosen, so the first refreshRows in the constructor counts the pieces of
    // class code 7.
    std::array<bool, 3> classes_{true, true, true};
    std::array<bool, allStarsFlag> stars_{};
    std::vector<OwnedPiece> pieces_;
    RewardLines lines_;
};

}  // namespace

NodePtr CreateAKeyDecomposeLayer() { return makeNode<DecomposeBulk>(); }

}  // namespace kiv
