/*
 * Runs the mail box page: opening it reads the mailbox into the shared model, builds the view on
 * that model and binds the buttons. Requests go out through kivSocket; reading or deleting a
 * letter also changes the model and the view at once, while a claim waits for the success event
 * before its rewards are shown. The position claimed is kept for each tab, because that event is
 * handled without a mail id. Letters are followed by mail id across these steps, while positions
 * count from 1 in the list on show.
 */
#include "client/home/home.h"
#include "client/mvc/modules/gift/gift_views.h"
#include "client/mvc/modules/modules.h"
#include "client/screen.h"
#include "client/widgets/rewards.h"
#include "client/widgets/toasts.h"
#include "client/widgets/yes_no_box.h"

namespace kiv {
namespace {

constexpr int letterZ = 99999;

class GiftController final : public brik::Controller {
public:
    GiftController() { action(g_Event.gift.open, &GiftController::action_gift_open_); }

private:
    void action_gift_open_(const brik::ModuleNote&) {
        // Must come before the view is made, since the view's constructor already starts its list
        // from the model.
        model_.initData();
        selectedIndex_.clear();

        auto view = makeNode<GiftView>(model_);
        view_ = *view;
        view->onClickDetail = [this](int mailId) { openLetter(mailId); };
        view->onClickGetReward = [this](int position) { claim(position); };
        view->bind("onClickMail", [this] { view_->updateView(MailTab::Letters); });
        view->bind("onClickGift", [this] { view_->updateView(MailTab::Gifts); });
        view->bind("onClickAllGet", [this] { claim(GiftModel::allMails); });
        view->bind("onClickDeleteAll", [this] { askToDeleteAll(); });
        view->bind("pressedGiftMainBack", [] {
            mountPage(CreateMainHomeScene());
            ShowMainUiButtonControls(MainTab::Home, false);
        });
        view->listen(event::getGiftAwardSucc, [this] { showClaimed(); });
        view->listen(event::mail1Changed, [this] {
            model_.initData();
            view_->updateView(view_->tab());
        });
        mountPage(std::move(view));
    }

    void openLetter(int mailId) {
        const auto position = model_.getMailIndex(mailId);
        if (!position) return;
        Layout& tips = view_->add(createGiftTips(*model_.getItemData(MailTab::Letters, *position)), letterZ);
        // The handlers keep the mail id and look the position up again when tapped, as the list
        // may have changed meanwhile.
        tips.bind("onClickCloseTips", [this, mailId, &tips] {
            markRead(mailId);
            tips.remove();
        });
        tips.bind("onClickDelete", [this, mailId, &tips] {
            deleteLetter(mailId);
            tips.remove();
        });
    }

    void markRead(int mailId) {
        const auto position = model_.getMailIndex(mailId);
        // An unknown or already read letter ends here, so no second request is sent for it.
        if (!position || model_.getItemData(MailTab::Letters, *position)->isRead) return;
        kivSocket->sendMailRead(mailId);
        model_.setMailHasRead(mailId);
        // Positions count from 1 and rows from 0: the letter at position 3 is row 2.
        view_->updateItemView(*position - 1);
        view_->updateRedPoint();
    }

    void deleteLetter(int mailId) {
        kivSocket->sendDeleteMail(mailId);
        if (const auto position = model_.deleteMail(mailId)) {
            view_->deleteItemView(*position - 1);
            view_->updateRedPoint();
        }
    }

    void askToDeleteAll() {
        // Only unread letters call for the question; when all are read, or there are none, the
        // deletion goes ahead.
        if (!model_.isNew(MailTab::Letters)) return deleteAll();
        createGeneralTipsYesNo(language(5338), [this] { deleteAll(); });
    }

    void deleteAll() {
        // The requests need the ids, so they go out before the model forgets the letters.
        for (const MailEntry& letter : model_.getGiftItems(MailTab::Letters)) kivSocket->sendDeleteMail(letter.id);
        model_.deleteMail(GiftModel::allMails);
        if (view_) view_->updateView(view_->tab(), false);
    }

    /// The mail id behind a position of the tab on show; a claim of all keeps its 0.
    std::optional<int> mailIdAt(int position) const {
        if (position == GiftModel::allMails) return GiftModel::allMails;
        const MailEntry* entry = model_.getItemData(view_->tab(), position);
        return entry ? std::optional(entry->id) : std::nullopt;
    }

    // Checks the bag, then the mail, then remembers the position for showClaimed() and sends the
    // request. Even a claim of all is dropped when there are no gifts.
    void claim(int position) {
        if (isBagFull()) {
            showCentred(createGeneralNoCompleted(NoCompletedCode::BagFull), DlgLayerZ);
            return;
        }
        const auto mailId = mailIdAt(position);
        if (!mailId || model_.getGiftItems(MailTab::Gifts).empty()) return;
        if (position != GiftModel::allMails) animationCache().clear();
        selectedIndex_[view_->tab()] = position;
        kivSocket->sendGetGiftAward(*mailId);
    }

    void showClaimed() {
        // The seven-stage screen claims its chests with the same request.
        if (kivDocInfo->GetSceneType() == SceneType::SevenStage) return;
        playSound("UI_reward_appear");
        const auto selected = selectedIndex_.find(view_->tab());
        // The remembered position is turned into an id by the list as it now stands; without a
        // claim on this tab nothing is shown.
        const auto mailId = selected != selectedIndex_.end() ? mailIdAt(selected->second) : std::nullopt;
        if (!mailId) return;
        if (*mailId == GiftModel::allMails) model_.initData();
        RewardLines lines = model_.getRewardItems(*mailId);
        if (!lines.empty()) showDialog(CreateGeneralGetNewLayer(std::move(lines)));
    }

    GiftModel& model_ = app::model<GiftModel>();
    Handle<GiftView> view_;
    /// The position claimed last on each tab.
    std::map<MailTab, int> selectedIndex_;
};

}  // namespace

brik::ModuleParts giftModule() { return brik::partsOf<GiftController, GiftModel>(); }

}  // namespace kiv
