#pragma once

#include "client/brik/brik.h"
#include "client/mvc/helper/global_func.h"
#include "engine/layout/layout.h"

/// What the parts of the feature modules derive from.
namespace kiv {

using BaseController = brik::Controller;
using BaseService = brik::Service;

/// A model whose fields are those of a record, so that an event's body can fill them all at once.
template <class Record>
struct BaseModel : Record, brik::Notifier {
    void setEventHandlerData(Record record) { static_cast<Record&>(*this) = std::move(record); }
};

/// A module's view: a fresh copy of a layout, with outlets of its own.
class baseView : public Layout {
public:
    enum class Place { Centred, AsLaidOut };

    explicit baseView(std::string_view layout, Place place = Place::Centred) : Layout(layout) {
        if (place == Place::AsLaidOut) return;
        setAnchor({0.5, 0.5});
        setPosition(getSceneSize().center());
    }
};

}  // namespace kiv
