/*
 * Holds the guild screen's frame and the wiring of its buttons. Layouts bind button callbacks by
 * table and handler name; a press looks the pair up in the shared guildHandlers() map and runs
 * what it finds with a GuildPress that can tell which row was meant. GuildMain sets up cameras,
 * lights and bars once, then updateView() clears the page and builds the one that the model's
 * tabType asks for. Handles to the current pages let later updates reach them, and are emptied on
 * each rebuild.
 */
#include <numbers>

#include "client/guild/guild_views.h"
#include "client/home/home.h"
#include "client/screen.h"
#include "client/widgets/badges.h"

namespace kiv {

std::map<std::string, GuildHandlerTable, std::less<>>& guildHandlers() {
    return shared<std::map<std::string, GuildHandlerTable, std::less<>>>();
}

// An unknown table, an unknown handler or an empty function makes the press a silent no-op, so a
// button may be bound before its handlers are registered.
void callGuildHandler(std::string_view table, std::string_view handler, const GuildPress& press) {
    auto& tables = guildHandlers();
    const auto found = tables.find(table);
    if (found == tables.end()) return;
    const auto entry = found->second.find(handler);
    if (entry == found->second.end() || !entry->second) return;
    const GuildHandler run = entry->second;  // The handler may rebuild the page that holds the button.
    run(press);
}

void bindGuildHandlers(Layout& layout, std::string_view table, std::initializer_list<std::string_view> callbacks,
                       GuildPress press) {
    for (const std::string_view callback : callbacks) {
        // The names are copied into strings because the views may not outlive the binding, and the
        // handler is looked up only at the press. The captured press serves as a template: each
        // click fills in the sender on its own copy.
        layout.bind(callback, [table = std::string(table), callback = std::string(callback), press](Button& sender) {
            GuildPress pressed = press;
            pressed.sender = &sender;
            callGuildHandler(table, callback, pressed);
        });
    }
}

void showGuildScrollThumb(ScrollView& list, Node& track, Node& thumb, int rows, int threshold) {
    constexpr float thumbLength = 20;
    const bool shown = rows > threshold;
    track.setVisible(shown);
    thumb.setVisible(shown);
    // The thumb's own length is taken off so that it stops at the track's end: a track of 300
    // leaves 280 to travel.
    if (shown) followScroll(list, thumb, track.size().height - thumbLength);
}

namespace {

enum class GuildTab { ListOrInfo = 1, Members = 2, Boss = 3 };
enum class MemberSubTab { Members = 1, Applicants = 2 };

constexpr int tabZ = 1;
constexpr int selectedTabZ = 2;

struct CameraPlace {
    int flag;
    int depth;
};
constexpr CameraPlace layoutCamera{2, -30};
constexpr CameraPlace chestBackCamera{8, 1};
constexpr CameraPlace chestCamera{6, 2};
constexpr CameraPlace chestEffectCamera{7, 3};

constexpr float radiansToDegrees = 180 / std::numbers::pi_v<float>;
/// The spot shines fully within 0.26 radians and fades out toward 0.45.
constexpr StageLights guildLights{.spotCone = 0.45f * radiansToDegrees, .spotInnerCone = 0.26f * radiansToDegrees};

NodePtr marquee(std::string_view layout, std::string_view outlet, LanguageId text) {
    auto strip = makeNode<Layout>(layout);
    if (Node* line = strip->find(outlet)) static_cast<Label&>(*line).setText(language(text));
    return strip;
}

}  // namespace

GuildMain::GuildMain(std::shared_ptr<GuildModel> model, Node& scene)
    : Layout("GuildMain"), model_(std::move(model)), inScene_(scene) {
    for (const char* hidden : {"btnList", "btnInfo", "spInfoBg", "spBossBg"}) node(hidden).hide();
    addStageLights(*this, userCameraMask(3), guildLights);
    for (const CameraPlace place : {layoutCamera, chestBackCamera, chestCamera, chestEffectCamera}) {
        borrowCamera(*this, scene, place.flag, place.depth);
    }
    Node* chatHolder = find("nodeTopChat");
    if (NodePtr chat = chatHolder ? CreateMainHomeChat(2) : nullptr) chatHolder->setChild(std::move(chat), DlgLayerZ);
    const unsigned layoutMask = userCameraMask(layoutCamera.flag);
    for (Node* child : children()) {
        // nodeView is left out, so the pages added to it are not tied to the layout's camera.
        if (child != &node("nodeView")) child->setCameraMask(layoutMask);
    }
    Node* barHolder = find("nodeTop");
    if (NodePtr bar = barHolder ? CreateTopAttribute() : nullptr) barHolder->add(std::move(bar));
    swallowTouches();
    if (Node* layer = find("touchLayer")) layer->swallowTouches();
    bindGuildHandlers(*this, "GuildMain",
                      {"onClickList", "onClickInfo", "onClickMember", "onClickBoss", "onClickBack"});
    updateView(*model_);
    // nodeTop got its bar and nodeMarquee its strip after the first pass over the children, so the
    // mask is set again here to cover them.
    for (const char* holder : {"nodeTop", "nodeTopChat", "nodeMarquee"}) {
        if (Node* found = find(holder)) found->setCameraMask(layoutMask);
    }
}

// With fillRows false the member and applicant pages come up with empty lists; the other pages
// ignore it.
void GuildMain::updateView(GuildModel& model, bool fillRows) {
    Node& view = node("nodeView");
    Node& strip = node("nodeMarquee");
    view.removeChildren();
    strip.removeChildren();
    for (const char* name : {"btnList", "btnInfo", "btnMember", "btnBoss"}) {
        Button& tab = button(name);
        tab.hide();
        tab.setEnabled(true);
        tab.setSelected(false);
        tab.setZOrder(tabZ);
    }
    node("spInfoBg").hide();
    node("spBossBg").hide();
    // The pages were removed above, so their handles are emptied before a new one is set.
    listView_.reset();
    infoView_.reset();
    memberView_.reset();
    applyView_.reset();
    memberBtn_.reset();

    // The open tab is disabled so that it cannot be pressed again, and raised over its neighbours.
    const auto select = [this](const char* name) {
        Button& tab = button(name);
        tab.show();
        tab.setSelected(true);
        tab.setEnabled(false);
        tab.setZOrder(selectedTabZ);
    };
    const auto offer = [this](const char* name) { button(name).show(); };

    switch (GuildTab(model.tabType)) {
        case GuildTab::ListOrInfo:
            if (!model.bInGuild) {
                select("btnList");
                listView_ = view.add(makeNode<GuildListPage>(model));
                strip.add(marquee("GuildMarquee", "lblDes", 5362));
            } else {
                select("btnInfo");
                offer("btnMember");
                node("spInfoBg").show();
                // Falls back to this layout when the scene handle is empty, since the page has to
                // be given some node.
                infoView_ = view.add(makeNode<GuildInfoPage>(model, inScene_ ? *inScene_ : static_cast<Node&>(*this)));
                strip.add(marquee("GuildInfoMarquee", "lblGuildInfoDes", 5358));
                // Drawn by the layout's camera, as after building; no camera of the scene carries another flag.
                strip.setCameraMask(userCameraMask(layoutCamera.flag));
            }
            break;
        case GuildTab::Members:
            offer("btnInfo");
            select("btnMember");
            strip.add(marquee("GuildListMarquee", "lblDes", 5361));
            strip.setCameraMask(userCameraMask(layoutCamera.flag));
            if (MemberSubTab(model.tagTypeMember) == MemberSubTab::Members) {
                memberView_ = view.add(makeNode<GuildMemberPage>(model, fillRows));
            } else if (MemberSubTab(model.tagTypeMember) == MemberSubTab::Applicants) {
                applyView_ = view.add(makeNode<GuildApplyPage>(model, fillRows));
            }
            memberBtn_ = static_cast<Layout&>(
                view.add(createGuildMemberBtn(model.tagTypeMember, static_cast<int>(model.applyList.size()))));
            break;
        case GuildTab::Boss:
            offer("btnInfo");
            offer("btnMember");
            button("btnBoss").setZOrder(selectedTabZ);
            node("spBossBg").show();
            view.add(createGuildBossPage(model));
            break;
    }
}

void GuildMain::updateGuildInfoView(GuildModel& model) {
    // The info page exists only on its own tab; elsewhere the update is dropped, and a later
    // updateView() builds the page from the model anyway.
    if (infoView_) infoView_->updateView(model);
}

void GuildMain::updateGuildInfoSwitchView(GuildJoinMode mode, GuildPosition position) {
    if (infoView_) infoView_->updateSwitchView(mode, position);
}

// Until updateView() builds a new info page, the two update methods above then do nothing.
void GuildMain::setAllViewToNil() {
    listView_.reset();
    infoView_.reset();
    memberView_.reset();
    applyView_.reset();
    memberBtn_.reset();
}

}  // namespace kiv
