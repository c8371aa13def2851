/*
 * Lists the chapters with their stars and switches the map to the one tapped. The picker fills its
 * numbered nodes with entries and hands each a callback that closes it, while CreateChapterItem
 * makes a lone entry without one.
 */
#include "client/map/dialogs.h"
#include "client/map/map.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int starsPerMap = 3 * stagesPerMap;

std::unique_ptr<Layout> chapterEntry(int chapter, CastleCatalog catalog, std::function<void()> picked) {
    auto entry = makeNode<Layout>("MapChapter");
    // Chapter 1 is open whatever the progress. With DefaultMapId at 3 and more maps than that,
    // chapter 3 plays No3Normal and chapter 4 No4Lock.
    const bool open = chapter == 1 || chapter <= std::min(globals.DefaultMapId, mapCount);
    entry->play(chapter > mapCount ? "No7NotOpen" : format(open ? "No%dNormal" : "No%dLock", chapter));
    entry->button("button").setTag(chapter);
    entry->button("button").setEnabled(open);
    if (open) {
        const int stars = kivDocInfo->GetCastleAllStarsByMapId(chapter, catalog);
        entry->label(format("starLabel%d", chapter)).setText(format("%d/%d", stars, starsPerMap));
    }
    entry->bind("clickItem", [chapter, picked = std::move(picked)] {
        // A tap on the current chapter switches nothing but still closes the picker. The callback
        // runs last, as it dismisses the dialog that holds this entry.
        if (chapter != globals.mapIdCurrent && chapter <= globals.DefaultMapId) SwitchMap(chapter);
        if (picked) picked();
    });
    return entry;
}

class ChapterPicker final : public Dialog {
public:
    explicit ChapterPicker(CastleCatalog catalog) : Dialog("MapChapterList") {
        node(catalog == CastleCatalog::Elite ? "title2" : "title").show();
        for (int chapter = 1; chapter <= mapCount; ++chapter) {
            node(format("node%d", chapter)).setChild(chapterEntry(chapter, catalog, [this] { dismissAtOnce(); }));
        }
        bind("pressedClose", [this] { dismissAtOnce(); });
    }
};

}  // namespace

NodePtr CreateChapterLayer(CastleCatalog catalog) { return makeNode<ChapterPicker>(catalog); }
NodePtr CreateChapterItem(int chapter, CastleCatalog catalog) { return chapterEntry(chapter, catalog, {}); }

}  // namespace kiv
