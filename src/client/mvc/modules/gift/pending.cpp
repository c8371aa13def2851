/*
 * Implements the gift interface with zero unread mails and empty nodes.
 */
#include "client/mvc/modules/gift/gift.h"

namespace kiv {

int GiftNum() { return 0; }
NodePtr createGiftAwardView(const RewardLines&) { return makeNode<Node>(); }
NodePtr createGiftAwardView() { return makeNode<Node>(); }

}  // namespace kiv
