// The active window and message boxes. No window is ever shown: a message box is recorded and
// answers IDOK at once.
#include "platform/stand_in.h"
#include "platform/win32.h"

namespace {

HWND active_window = nullptr;

std::vector<stand_in::message_box>& boxes() {
    static std::vector<stand_in::message_box> b;
    return b;
}

}  // namespace

namespace stand_in {

void set_active_window(HWND window) {
    active_window = window;
}
const std::vector<message_box>& message_boxes() {
    return boxes();
}
void clear_message_boxes() {
    boxes().clear();
}

}  // namespace stand_in

extern "C" HWND WINAPI GetActiveWindow() {
    stand_in::log_call("GetActiveWindow()");
    intptr_t result = 0;
    if (stand_in::should_fail("GetActiveWindow", &result)) {
        return reinterpret_cast<HWND>(result);
    }
    return active_window;
}

extern "C" int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    std::string shown = text != nullptr ? text : "";
    std::string title = caption != nullptr ? caption : "Error";
    stand_in::log_call("MessageBoxA(" + title + ")");
    intptr_t result = 0;
    if (stand_in::should_fail("MessageBoxA", &result)) {
        return static_cast<int>(result);
    }
    boxes().push_back(stand_in::message_box{owner, shown, title, style});
    return IDOK;
}
