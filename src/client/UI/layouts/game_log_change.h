#pragma once

#include <optional>
#include <vector>

#include "client/widgets/dialog.h"
#include "client/widgets/lists.h"

namespace kiv {

class GameTabButton;
class loginModel;

/// The server picker: the server last started, the recommended ones, and the whole list in tabs. The model's
/// handlers decide what a tap does.
class GameLogChange : public Dialog {
public:
    /// The list lies below this height, so a touch lifted above it is on no row that can be seen.
    static constexpr float listTop = 385;

    explicit GameLogChange(const loginModel& model);

    /// Tabs count from 1.
    void fillServerItems(const loginModel& model, int tab);
    void updateTabButton(int tab);
    /// Whether the present touch is a drag.
    virtual bool moved() const { return drag_->moved(); }

protected:
    /// For a picker whose drag detector is kept elsewhere.
    struct DetectorElsewhere {};
    GameLogChange(const loginModel& model, DetectorElsewhere);

private:
    /// Returns how many it shows.
    int addRecommended(const loginModel& model);
    void placeList(bool shortened, int servers);
    void addTabs(const loginModel& model);

    ListView* listView_ = nullptr;
    std::vector<GameTabButton*> tabs_;
    std::optional<DragWatch> drag_;
};

}  // namespace kiv
