#pragma once

#include "client/mvc/modules/chat/chat_model.h"
#include "client/widgets/dialog.h"
#include "client/widgets/lists.h"

namespace kiv {

/// The chat window. It draws its model's channel and holds the input; the controller binds its buttons.
class ChatView final : public Dialog {
public:
    explicit ChatView(ChatChannel channel);

    ChatModel model;

    /// Shows the model's channel, draws the lines that are not there yet, ten a frame, and records them as shown.
    void update();
    void updateCurChatPerson();
    /// The red point of the private tab, which a layout may leave out, or else of the guild's.
    Node* getSpRedPoint(ChatChannel channel) const;
    /// The input box, which stands in its holder `nodeChat`.
    EditBox& input() const;

private:
    void setButtonState(ChatChannel channel);
    void drawNextLine();

    ListFiller render_;
    /// How many lines of the channel have been drawn, or passed over as seen before.
    int drawn_;
};

}  // namespace kiv
