#pragma once

#include "client/mvc/modules/chat/chat_markup.h"

namespace kiv {

bool isEnableClickLink();
/// Appends a segment, as a link if it leads somewhere. One without a colour is left out.
void insertItem(const ChatSplitItem& segment, RichText& text);
/// What a tap on a link does.
void followChatLink(const ChatSplitItem& link);

}  // namespace kiv
