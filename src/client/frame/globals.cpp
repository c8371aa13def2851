/*
 * Defines the shared state and service pointers, and the store behind shared(), which recognises a
 * type by the address of its key and adds an object only when find misses.
 */
#include "client/frame/globals.h"

namespace kiv {

Globals globals;

// These start null, so language and playSound need them bound first.
GameCore* gameCore = nullptr;
DocInfo* kivDocInfo = nullptr;
PlayerInfo* kivPlayerInfo = nullptr;
KivSocket* kivSocket = nullptr;

std::string language(LanguageId id) { return kivDocInfo->GetGeneralLanguage(id); }

int playSound(const std::string& name) { return kivDocInfo->SoundEnginePlayEffect(name); }

void TypedStore::clear() {
    while (!objects_.empty()) {
        // Out of the list before it is destroyed, since its destructor may ask for another.
        const auto last = std::move(objects_.back());
        objects_.pop_back();
    }
}

void* TypedStore::find(const void* type) const {
    for (const auto& [objectType, object] : objects_) {
        if (objectType == type) return object.get();
    }
    return nullptr;
}

void* TypedStore::add(const void* type, std::shared_ptr<void> object) {
    // The pointer leads to the object, not the list entry, so it survives the list growing.
    return objects_.emplace_back(type, std::move(object)).second.get();
}

TypedStore& sharedStore() {
    static TypedStore store;
    return store;
}

}  // namespace kiv
