/*
 * Adds two entries under the same "widgets" group name as widgets.cpp, one asking a question and
 * one passing true as third argument.
 */
#include "client/widgets/yes_no_box.h"
#include "driver/registry.h"

namespace kiv {
namespace {

const ScreenSamples samples(
    "widgets",
    {
        {"GeneralTipsYesNo", [](Driver&) { createGeneralTipsYesNo("Some of this mail is unread. Delete it all?"); }},
        {"GeneralTipsYesOnly",
         [](Driver&) { createGeneralTipsYesNo("The server list could not be fetched.", {}, true); }},
    });

}  // namespace
}  // namespace kiv
