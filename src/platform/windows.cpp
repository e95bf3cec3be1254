/*
 * Keeps a registry of window classes and a table of window records keyed by handle. The records
 * form a tree of children under parents, an owner chain between top-level windows, and a top-level
 * z-order held bottom first. Each window draws into its own client-area surface. Invalidation
 * gathers one bounding rectangle per window, which Find_Window_Needing_Paint and
 * Begin_Paint/End_Paint turn into painting, and Compose stacks the surfaces with caption, frame
 * and menu bar into a screen picture. Focus, capture and the primary window are single shared
 * handles that destruction clears. Screen changes gather as either everything or merged
 * rectangles, which the display takes with Take_Screen_Changes.
 */
#include "platform/windows.h"

#include <algorithm>
#include <list>
#include <map>
#include <memory>

#include "platform/error_reporter.h"
#include "platform/font_holds.h"
#include "platform/input.h"
#include "platform/label_drawing.h"
#include "platform/menus.h"
#include "platform/pixel_blits.h"
#include "platform/rect_math.h"
#include "platform/text_render.h"

namespace {
// Each window copies the procedure and background from its class when it is created, so
// re-registering a class later leaves windows already made unchanged.
struct WINDOW_CLASS {
    WINDOW_PROCEDURE Procedure;
    COLOUR_VALUE Background;
};

// One window. Calls that send a message may see the procedure destroy the window, so code re-finds
// the record by handle after such sends rather than trusting a pointer taken earlier.
struct WINDOW_RECORD {
    WINDOW_HANDLE Handle = NO_WINDOW;
    std::string Class_Name;
    WINDOW_PROCEDURE Procedure = nullptr;
    COLOUR_VALUE Background = NO_BACKGROUND;
    // Set only for a window created with WINDOW_CHILD; a top-level window given a parent handle
    // keeps it in Owner instead.
    WINDOW_HANDLE Parent = NO_WINDOW;
    WINDOW_HANDLE Owner = NO_WINDOW;
    std::vector<WINDOW_HANDLE> Children; // bottom to top
    int32_t Id = 0;
    // Never holds WINDOW_VISIBLE or WINDOW_DISABLED; those live in Shown and Enabled, and
    // Get_Window_Style adds them back.
    uint32_t Style = 0;
    RECT_AREA Rect{}; // parent client coordinates (child) or screen (top level)
    std::string Text;
    bool Shown = false;
    bool Enabled = true;
    // Set when Destroy_Window starts. From then on a second destroy, new children, invalidation,
    // new device contexts and showing are all refused.
    bool Destroying = false;
    MENU_HANDLE Menu = NO_MENU;
    // Its size follows the client size through Fit_Surface; it is freed when the client area is
    // empty.
    DRAWING_SURFACE Surface{}; // the client area
    // Reused by every Begin_Paint; End_Paint clears its saved states.
    DEVICE_CONTEXT Paint_DC{};
    // Held as a list of unique_ptrs so a context handed out keeps its address while others are
    // added or released.
    std::list<std::unique_ptr<DEVICE_CONTEXT>> Taken_DCs;
    bool Invalid = false;
    // Client coordinates; meaningful only while Invalid is true.
    RECT_AREA Invalid_Rect{};
    // Four slots; indexes outside 0..3 are ignored on set and read as 0.
    intptr_t Data[4] = {0, 0, 0, 0};
    int32_t Show_State = SHOW_STATE_NORMAL;
    DRAWING_FONT* Font = nullptr;
    // Fonts given by Keep_Font_With_Window; all are deleted when the window is destroyed.
    std::vector<DRAWING_FONT*> Owned_Fonts;
};

// Well away from the small numbers tests give bare message targets.
constexpr WINDOW_HANDLE FIRST_WINDOW_HANDLE = 0x10000;

std::map<std::string, WINDOW_CLASS> classes;
std::map<WINDOW_HANDLE, std::unique_ptr<WINDOW_RECORD>> windows;
// Window_From_Point walks it from the back, so the last entry wins a click; rendering walks it
// from the front, so later entries are drawn over earlier ones.
std::vector<WINDOW_HANDLE> top_levels; // z-order, bottom first
// Only ever incremented, so a handle is never reused, even when creation fails after taking one.
WINDOW_HANDLE next_handle = FIRST_WINDOW_HANDLE;
WINDOW_HANDLE focus_window = NO_WINDOW;
WINDOW_HANDLE capture_window = NO_WINDOW;
WINDOW_HANDLE primary_window = NO_WINDOW;
// Starts as "everything", as nothing has been shown yet.
bool screen_changed_all = true;
// Left empty while screen_changed_all is set, since "everything" covers any area.
std::vector<RECT_AREA> screen_changed_areas;

constexpr COLOUR_VALUE FRAME_COLOUR = Make_Colour(64, 64, 64);
constexpr COLOUR_VALUE CAPTION_COLOUR = Make_Colour(40, 70, 120);
constexpr COLOUR_VALUE CAPTION_TEXT_COLOUR = Make_Colour(255, 255, 255);

// Returns null for an unknown handle without a report, for callers where a dead handle is an
// expected case.
WINDOW_RECORD* Find(WINDOW_HANDLE window) {
    auto found = windows.find(window);
    return found == windows.end() ? nullptr : found->second.get();
}

// The record, or a report naming the call that was given a dead handle.
WINDOW_RECORD* Find_Or_Report(WINDOW_HANDLE window, const char* call) {
    WINDOW_RECORD* record = Find(window);
    if (record == nullptr) Report_Platform_Error("%s(%u): no such window", call, window);
    return record;
}

// A window is top level exactly when WINDOW_CHILD is absent, whether or not it has an owner.
bool Is_Top_Level(const WINDOW_RECORD& record) {
    return (record.Style & WINDOW_CHILD) == 0;
}

// Frame widths on each side. With a border, caption and menu, each side is BORDER_WIDTH and the
// top also gains CAPTION_HEIGHT and MENU_BAR_HEIGHT. A menu counts only for a top-level window.
RECT_AREA Frame_Of(const WINDOW_RECORD& record) {
    RECT_AREA frame = {0, 0, 0, 0};
    if ((record.Style & WINDOW_BORDER) != 0) frame = {BORDER_WIDTH, BORDER_WIDTH, BORDER_WIDTH, BORDER_WIDTH};
    if ((record.Style & WINDOW_CAPTION) != 0) frame.Top += CAPTION_HEIGHT;
    if (Is_Top_Level(record) && record.Menu != NO_MENU) frame.Top += MENU_BAR_HEIGHT;
    return frame;
}

// Clamped at zero, so a window smaller than its own frame has an empty client area rather than a
// negative one.
int32_t Client_Width(const WINDOW_RECORD& record) {
    RECT_AREA frame = Frame_Of(record);
    return std::max(0, record.Rect.Right - record.Rect.Left - frame.Left - frame.Right);
}

int32_t Client_Height(const WINDOW_RECORD& record) {
    RECT_AREA frame = Frame_Of(record);
    return std::max(0, record.Rect.Bottom - record.Rect.Top - frame.Top - frame.Bottom);
}

// Screen position of the client area's top-left corner.
void Client_Origin(const WINDOW_RECORD& record, int32_t* x, int32_t* y) {
    // A child's Rect is in its parent's client coordinates, so the origins of all parent clients
    // are added recursively. A child at (10, 20) in a parent whose client starts at (100, 50) on
    // screen puts its window corner at (110, 70), then adds its own frame.
    RECT_AREA frame = Frame_Of(record);
    int32_t left = record.Rect.Left + frame.Left;
    int32_t top = record.Rect.Top + frame.Top;
    if (!Is_Top_Level(record)) {
        if (const WINDOW_RECORD* parent = Find(record.Parent)) {
            int32_t px = 0, py = 0;
            Client_Origin(*parent, &px, &py);
            left += px;
            top += py;
        }
    }
    *x = left;
    *y = top;
}

// Gives the client picture the client size; every context on it is reset to
// the whole picture, and the whole window becomes invalid.
void Fit_Surface(WINDOW_RECORD& record) {
    // Returns early when the size is unchanged, so only a real size change invalidates the window
    // and resets contexts.
    const int32_t width = Client_Width(record);
    const int32_t height = Client_Height(record);
    if (width == record.Surface.Width && height == record.Surface.Height) return;
    // A new non-empty surface is filled with the class background at once, so it shows no stale
    // pixels before the first paint.
    if (width > 0 && height > 0) {
        Resize_Drawing_Surface(&record.Surface, width, height);
        if (record.Background != NO_BACKGROUND) {
            DEVICE_CONTEXT fill;
            Attach_Device_Context(&fill, &record.Surface);
            Fill_Surface_Area(&fill, {0, 0, width, height}, record.Background);
        }
    } else {
        Free_Drawing_Surface(&record.Surface);
    }
    for (auto& dc : record.Taken_DCs)
        dc->State.Clip = {0, 0, record.Surface.Width, record.Surface.Height};
    // An empty client area has nothing to paint, so it is not left marked invalid.
    record.Invalid = width > 0 && height > 0;
    record.Invalid_Rect = {0, 0, width, height};
}

// Erases every occurrence; a window not in the list is a no-op.
void Remove_From_Z_Order(WINDOW_HANDLE window) {
    top_levels.erase(std::remove(top_levels.begin(), top_levels.end(), window), top_levels.end());
}

// Walks the owner chain, so owners of owners count too. The window itself does not count as its
// own owner, which is why callers also test top != window.
bool Is_Owned_By(WINDOW_HANDLE window, WINDOW_HANDLE owner) {
    for (const WINDOW_RECORD* record = Find(window); record != nullptr; record = Find(record->Owner))
        if (record->Owner == owner) return true;
    return false;
}

// Draws the caption and frame of a top-level window at (x, y) of the target.
void Paint_Window_Furniture(DRAWING_SURFACE* target, const WINDOW_RECORD& record, int32_t x, int32_t y,
                            const RECT_AREA& clip) {
    // The border colour fills the whole outer rectangle first. The caption and menu bar are drawn
    // over its inner part, and Compose then covers the client part with the window's surface.
    DEVICE_CONTEXT dc;
    Attach_Device_Context(&dc, target);
    dc.State.Clip = Intersect_Rects(clip, {0, 0, target->Width, target->Height});
    const RECT_AREA outer = Offset_Rect(record.Rect, x - record.Rect.Left, y - record.Rect.Top);
    if ((record.Style & WINDOW_BORDER) != 0) Fill_Surface_Area(&dc, outer, FRAME_COLOUR);
    RECT_AREA inner = outer;
    if ((record.Style & WINDOW_BORDER) != 0)
        inner = {outer.Left + BORDER_WIDTH, outer.Top + BORDER_WIDTH, outer.Right - BORDER_WIDTH,
                 outer.Bottom - BORDER_WIDTH};
    if ((record.Style & WINDOW_CAPTION) != 0) {
        RECT_AREA caption = {inner.Left, inner.Top, inner.Right, inner.Top + CAPTION_HEIGHT};
        Fill_Surface_Area(&dc, caption, CAPTION_COLOUR);
        // The caption text starts 6 pixels in from the caption's left edge.
        Draw_Label(&dc, record.Text.c_str(), {caption.Left + 6, caption.Top, caption.Right, caption.Bottom},
                   TEXT_VERTICAL_CENTRE | TEXT_SINGLE_LINE, CAPTION_TEXT_COLOUR);
        inner.Top += CAPTION_HEIGHT;
    }
    if (Is_Top_Level(record) && record.Menu != NO_MENU) {
        RECT_AREA bar = {inner.Left, inner.Top, inner.Right, inner.Top + MENU_BAR_HEIGHT};
        // The bar is tested against the clip only to skip it when it lies outside; Paint_Menu_Bar
        // is handed the full bar rectangle.
        bar = Intersect_Rects(bar, dc.State.Clip);
        if (!Is_Rect_Empty(bar))
            Paint_Menu_Bar(target, {inner.Left, inner.Top, inner.Right, inner.Top + MENU_BAR_HEIGHT},
                           record.Menu);
    }
}

// Composes a window whose window rectangle starts at (x, y) of the target.
void Compose(DRAWING_SURFACE* target, const WINDOW_RECORD& record, int32_t x, int32_t y,
             const RECT_AREA& clip) {
    // Only top-level windows get furniture; a child's frame, if it has one, is left as its
    // parent's pixels under it.
    if (Is_Top_Level(record)) Paint_Window_Furniture(target, record, x, y, clip);
    const RECT_AREA frame = Frame_Of(record);
    const int32_t client_x = x + frame.Left;
    const int32_t client_y = y + frame.Top;
    // Children are clipped to this client area, so a child never draws outside its parent's
    // client, even where its own Rect extends past it.
    const RECT_AREA client_clip = Intersect_Rects(
        clip, {client_x, client_y, client_x + Client_Width(record), client_y + Client_Height(record)});
    if (Is_Rect_Empty(client_clip)) return;
    DEVICE_CONTEXT dc;
    Attach_Device_Context(&dc, target);
    dc.State.Clip = client_clip;
    Stretch_Pixels(&dc, client_x, client_y, record.Surface.Width, record.Surface.Height,
                   Surface_Pixel_Source(&record.Surface), 0, 0, record.Surface.Width, record.Surface.Height,
                   RASTER_SOURCE_COPY);
    // Children are drawn in list order, bottom to top, so later siblings cover earlier ones;
    // hidden children and their subtrees are skipped.
    for (WINDOW_HANDLE child : record.Children) {
        const WINDOW_RECORD* child_record = Find(child);
        if (child_record == nullptr || !child_record->Shown) continue;
        Compose(target, *child_record, client_x + child_record->Rect.Left, client_y + child_record->Rect.Top,
                client_clip);
    }
}

// Expects the point to lie inside the window's rectangle. A point on the frame returns the window
// itself; otherwise shown children are tried topmost first, recursing into the first one
// containing the point.
WINDOW_HANDLE Deepest_Child_At(WINDOW_HANDLE window, int32_t x, int32_t y) {
    const WINDOW_RECORD* record = Find(window);
    if (record == nullptr) return NO_WINDOW;
    int32_t client_x = 0, client_y = 0;
    Client_Origin(*record, &client_x, &client_y);
    if (!Is_Point_In_Rect(
            {client_x, client_y, client_x + Client_Width(*record), client_y + Client_Height(*record)}, x, y))
        return window;
    for (auto it = record->Children.rbegin(); it != record->Children.rend(); ++it) {
        const WINDOW_RECORD* child = Find(*it);
        if (child == nullptr || !child->Shown) continue;
        RECT_AREA on_screen = Offset_Rect(child->Rect, client_x, client_y);
        if (Is_Point_In_Rect(on_screen, x, y)) return Deepest_Child_At(*it, x, y);
    }
    return window;
}

// A part of the client area (nullptr: all of it) was drawn: the screen
// changed there, if the window can be seen at all.
void Mark_Client_Area_Changed(const WINDOW_RECORD& record, const RECT_AREA* area) {
    // A hidden window, or one with a hidden ancestor, changed nothing on screen.
    if (!Is_Window_Visible(record.Handle)) return;
    const RECT_AREA client = {0, 0, Client_Width(record), Client_Height(record)};
    int32_t x = 0, y = 0;
    Client_Origin(record, &x, &y);
    // The area is clipped to the client rectangle, then moved from client to screen coordinates by
    // the client origin.
    Mark_Screen_Area_Changed(Offset_Rect(area != nullptr ? Intersect_Rects(*area, client) : client, x, y));
}

// Clears the shared focus, capture and primary handles that point at a window being destroyed, so
// they never name a dead handle.
void Forget_Window_Links(WINDOW_HANDLE window) {
    if (focus_window == window) focus_window = NO_WINDOW;
    if (capture_window == window) capture_window = NO_WINDOW;
    if (primary_window == window) primary_window = NO_WINDOW;
}
} // namespace

// Registering a name again replaces its class for windows created afterwards.
bool Register_Window_Class(const char* name, WINDOW_PROCEDURE procedure, COLOUR_VALUE background) {
    if (name == nullptr || name[0] == '\0' || procedure == nullptr) {
        Report_Platform_Error("Register_Window_Class: a class needs a name and a procedure");
        return false;
    }
    classes[name] = {procedure, background};
    return true;
}

bool Is_Window_Class_Registered(const char* name) {
    return name != nullptr && classes.count(name) != 0;
}

// Windows already created keep the procedures and backgrounds they copied.
void Unregister_Window_Classes() {
    classes.clear();
}

// With WINDOW_CHILD the parent handle becomes the parent; without it, the handle becomes the
// owner. A parent that is being destroyed is refused in both cases.
WINDOW_HANDLE Create_Window(const char* class_name, const char* text, uint32_t style, const RECT_AREA& rect,
                            WINDOW_HANDLE parent, int32_t id, intptr_t parameter) {
    auto found = class_name != nullptr ? classes.find(class_name) : classes.end();
    if (found == classes.end()) {
        Report_Platform_Error("Create_Window: unknown window class \"%s\"",
                              class_name != nullptr ? class_name : "");
        return NO_WINDOW;
    }
    const bool child = (style & WINDOW_CHILD) != 0;
    WINDOW_RECORD* parent_record = parent != NO_WINDOW ? Find(parent) : nullptr;
    if ((child || parent != NO_WINDOW) && (parent_record == nullptr || parent_record->Destroying)) {
        Report_Platform_Error("Create_Window(\"%s\"): parent or owner %u is no window", class_name, parent);
        return NO_WINDOW;
    }
    auto record = std::make_unique<WINDOW_RECORD>();
    const WINDOW_HANDLE handle = next_handle++;
    record->Handle = handle;
    record->Class_Name = class_name;
    record->Procedure = found->second.Procedure;
    record->Background = found->second.Background;
    record->Parent = child ? parent : NO_WINDOW;
    record->Owner = child ? NO_WINDOW : parent;
    record->Id = id;
    record->Style = style & ~(WINDOW_VISIBLE | WINDOW_DISABLED);
    record->Rect = rect;
    record->Text = text != nullptr ? text : "";
    record->Enabled = (style & WINDOW_DISABLED) == 0;
    Fit_Surface(*record);
    // Fit_Surface marks a new non-empty window invalid; that is undone here so painting waits
    // until Show_Window invalidates it.
    record->Invalid = false;
    windows[handle] = std::move(record);
    if (child)
        parent_record->Children.push_back(handle);
    else
        top_levels.push_back(handle);
    // The first top-level window with no owner that is not a popup becomes the primary window,
    // unless one is already set.
    if (primary_window == NO_WINDOW && !child && parent == NO_WINDOW && (style & WINDOW_POPUP) == 0)
        primary_window = handle;

    // A procedure answering MSG_CREATE with -1 fails creation and the window is destroyed. The
    // procedure may also destroy the window itself during MSG_CREATE, which the next check
    // catches.
    if (Send_Window_Message(handle, MSG_CREATE, 0, parameter) == -1) {
        if (Is_Window(handle)) Destroy_Window(handle);
        return NO_WINDOW;
    }
    if (!Is_Window(handle)) return NO_WINDOW;
    // Showing comes after MSG_CREATE, so the procedure sets up a window that is still hidden.
    if ((style & WINDOW_VISIBLE) != 0) Show_Window(handle, true);
    return handle;
}

// Returns false for an unknown window or one already being destroyed, so the nested calls below
// never tear one window down twice.
bool Destroy_Window(WINDOW_HANDLE window) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Destroy_Window");
    if (record == nullptr) return false;
    if (record->Destroying) return false;
    record->Destroying = true;
    if (record->Shown) Mark_Screen_Changed();
    if (capture_window == window) Release_Capture();
    // MSG_DESTROY is sent while the window's children, owned windows and surface all still exist.
    Send_Window_Message(window, MSG_DESTROY, 0, 0);
    // Windows it owns go with it, as its children do.
    std::vector<WINDOW_HANDLE> owned;
    // Owned windows are gathered first, because each recursive destroy edits top_levels and would
    // disturb a loop running over it.
    for (WINDOW_HANDLE top : top_levels)
        if (top != window && Is_Owned_By(top, window)) owned.push_back(top);
    for (WINDOW_HANDLE other : owned)
        if (Is_Window(other)) Destroy_Window(other);
    // The Destroying flag keeps every nested call from erasing this record, so it is still found
    // here.
    record = Find(window);
    // The child list is copied, because each child's destroy removes that child from this list.
    std::vector<WINDOW_HANDLE> children = record->Children;
    for (WINDOW_HANDLE child : children)
        if (Is_Window(child)) Destroy_Window(child);
    record = Find(window);
    Kill_Window_Timers(window);
    if (!record->Taken_DCs.empty()) {
        Report_Platform_Error("Destroy_Window(%u): %d device contexts still taken", window,
                              static_cast<int>(record->Taken_DCs.size()));
        record->Taken_DCs.clear();
    }
    if (record->Menu != NO_MENU && Is_Menu(record->Menu)) Destroy_Menu(record->Menu);
    Let_Go_Of_Font(record->Font);
    record->Font = nullptr;
    for (DRAWING_FONT* font : record->Owned_Fonts)
        Delete_Font(font);
    record->Owned_Fonts.clear();
    Free_Drawing_Surface(&record->Surface);
    if (WINDOW_RECORD* parent = Find(record->Parent)) {
        auto& siblings = parent->Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
        // The parent repaints the area the child covered, in the parent's client coordinates.
        Invalidate_Window(record->Parent, &record->Rect);
    }
    Remove_From_Z_Order(window);
    Forget_Window_Links(window);
    windows.erase(window);
    Mark_Screen_Changed();
    return true;
}

bool Is_Window(WINDOW_HANDLE window) {
    return Find(window) != nullptr;
}

// Destroys topmost first. A window that cannot be destroyed (already under way) is still taken out
// of the z-order so the loop ends. Records left over afterwards are then dropped.
void Destroy_All_Windows() {
    while (!top_levels.empty()) {
        WINDOW_HANDLE top = top_levels.back();
        if (!Destroy_Window(top)) Remove_From_Z_Order(top);
    }
    windows.clear();
    focus_window = capture_window = primary_window = NO_WINDOW;
}

int32_t Count_Windows() {
    return static_cast<int32_t>(windows.size());
}

WINDOW_PROCEDURE Get_Window_Procedure(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr ? record->Procedure : nullptr;
}

// Returns the previous procedure so the new one can pass messages on through
// Call_Window_Procedure; a null procedure is refused and returns null.
WINDOW_PROCEDURE Subclass_Window(WINDOW_HANDLE window, WINDOW_PROCEDURE procedure) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Subclass_Window");
    if (record == nullptr || procedure == nullptr) return nullptr;
    WINDOW_PROCEDURE previous = record->Procedure;
    record->Procedure = procedure;
    return previous;
}

intptr_t Call_Window_Procedure(WINDOW_PROCEDURE procedure, WINDOW_HANDLE window, uint32_t code,
                               uintptr_t wparam, intptr_t lparam) {
    // A null procedure stands for the default behaviour.
    if (procedure == nullptr) return Default_Window_Procedure(window, code, wparam, lparam);
    return procedure(window, code, wparam, lparam);
}

// Closing destroys the window. Painting only validates, through Begin_Paint's background fill. Hit
// tests answer HIT_CLIENT, so a window is not transparent to the mouse unless its procedure says
// so.
intptr_t Default_Window_Procedure(WINDOW_HANDLE window, uint32_t code, uintptr_t wparam, intptr_t) {
    switch (code) {
    case MSG_CLOSE:
        if (Is_Window(window)) Destroy_Window(window);
        return 0;
    case MSG_PAINT: {
        PAINT_INFO paint;
        if (Begin_Paint(window, &paint) != nullptr) End_Paint(window, &paint);
        return 0;
    }
    case MSG_MENU_BAR_CLICK:
        // A click taken before a modal dialog came over the window opens nothing.
        if (Is_Window_Taking_Input(window)) Track_Menu_Bar(window, static_cast<int32_t>(wparam));
        return 0;
    case MSG_HIT_TEST:
        return HIT_CLIENT;
    default:
        return 0;
    }
}

WINDOW_HANDLE Get_Parent_Window(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr ? record->Parent : NO_WINDOW;
}

WINDOW_HANDLE Get_Window_Owner(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr ? record->Owner : NO_WINDOW;
}

// Follows parents up to the first window without WINDOW_CHILD. A top-level window returns itself,
// and a child whose parent chain is broken returns NO_WINDOW.
WINDOW_HANDLE Get_Top_Level_Window(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    while (record != nullptr && !Is_Top_Level(*record))
        record = Find(record->Parent);
    return record != nullptr ? record->Handle : NO_WINDOW;
}

int32_t Get_Window_Id(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr ? record->Id : 0;
}

// Searches direct children only, bottom to top, so of two with the same id the bottom one is
// found.
WINDOW_HANDLE Find_Child_Window(WINDOW_HANDLE parent, int32_t id) {
    const WINDOW_RECORD* record = Find(parent);
    if (record == nullptr) return NO_WINDOW;
    for (WINDOW_HANDLE child : record->Children)
        if (const WINDOW_RECORD* child_record = Find(child);
            child_record != nullptr && child_record->Id == id)
            return child;
    return NO_WINDOW;
}

std::vector<WINDOW_HANDLE> Get_Child_Windows(WINDOW_HANDLE parent) {
    const WINDOW_RECORD* record = Find(parent);
    return record != nullptr ? record->Children : std::vector<WINDOW_HANDLE>{};
}

std::vector<WINDOW_HANDLE> Get_Top_Level_Windows() {
    return top_levels;
}

std::string Get_Window_Class_Name(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr ? record->Class_Name : std::string();
}

// Adds back the visible and disabled bits kept apart in Shown and Enabled.
uint32_t Get_Window_Style(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    if (record == nullptr) return 0;
    return record->Style | (record->Shown ? WINDOW_VISIBLE : 0) | (record->Enabled ? 0 : WINDOW_DISABLED);
}

void Set_Window_Style(WINDOW_HANDLE window, uint32_t style) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Set_Window_Style");
    if (record == nullptr) return;
    // The kind of window (child or top level) never changes.
    record->Style =
        (style & ~(WINDOW_VISIBLE | WINDOW_DISABLED | WINDOW_CHILD)) | (record->Style & WINDOW_CHILD);
    // A change of border or caption changes the frame and so the client size, which Fit_Surface
    // follows.
    Fit_Surface(*record);
    Mark_Screen_Changed();
}

void Set_Window_Text(WINDOW_HANDLE window, const char* text) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Set_Window_Text");
    if (record == nullptr) return;
    record->Text = text != nullptr ? text : "";
    Mark_Screen_Changed();
    // The message carries a pointer into the record's own text, which stays valid only until the
    // text next changes.
    Send_Window_Message(window, MSG_SET_TEXT, 0, reinterpret_cast<intptr_t>(Find(window)->Text.c_str()));
}

std::string Get_Window_Text(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr ? record->Text : std::string();
}

void Set_Window_Font(WINDOW_HANDLE window, DRAWING_FONT* font, bool redraw) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Set_Window_Font");
    if (record == nullptr) return;
    // Holding the new font before letting go of the old one means a font passed again is not let
    // go of in between.
    Hold_Font(font);
    Let_Go_Of_Font(record->Font);
    record->Font = font;
    Send_Window_Message(window, MSG_SET_FONT, reinterpret_cast<uintptr_t>(font), redraw ? 1 : 0);
    if (redraw && Is_Window(window)) Invalidate_Window(window, nullptr);
}

DRAWING_FONT* Get_Window_Font(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr ? record->Font : nullptr;
}

// Takes the font over. When the window is gone or being destroyed, the font is deleted at once,
// since no window will delete it.
void Keep_Font_With_Window(WINDOW_HANDLE window, DRAWING_FONT* font) {
    if (font == nullptr) return;
    WINDOW_RECORD* record = Find_Or_Report(window, "Keep_Font_With_Window");
    if (record == nullptr || record->Destroying) {
        Delete_Font(font);
        return;
    }
    record->Owned_Fonts.push_back(font);
}

void Set_Window_Data(WINDOW_HANDLE window, int32_t index, intptr_t value) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Set_Window_Data");
    if (record != nullptr && index >= 0 && index < 4) record->Data[index] = value;
}

intptr_t Get_Window_Data(WINDOW_HANDLE window, int32_t index) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr && index >= 0 && index < 4 ? record->Data[index] : 0;
}

// Gives screen coordinates for children as well as top-level windows; an unknown window gives an
// all-zero rectangle.
void Get_Window_Rect(WINDOW_HANDLE window, RECT_AREA* rect) {
    if (rect == nullptr) return;
    *rect = {0, 0, 0, 0};
    const WINDOW_RECORD* record = Find(window);
    if (record == nullptr) return;
    *rect = record->Rect;
    if (!Is_Top_Level(*record)) {
        if (const WINDOW_RECORD* parent = Find(record->Parent)) {
            int32_t x = 0, y = 0;
            Client_Origin(*parent, &x, &y);
            *rect = Offset_Rect(record->Rect, x, y);
        }
    }
}

// The client rectangle always starts at (0, 0); only its size says anything.
void Get_Client_Rect(WINDOW_HANDLE window, RECT_AREA* rect) {
    if (rect == nullptr) return;
    const WINDOW_RECORD* record = Find(window);
    *rect = record != nullptr ? RECT_AREA{0, 0, Client_Width(*record), Client_Height(*record)}
                              : RECT_AREA{0, 0, 0, 0};
}

void Get_Window_Frame(WINDOW_HANDLE window, RECT_AREA* frame) {
    if (frame == nullptr) return;
    const WINDOW_RECORD* record = Find(window);
    *frame = record != nullptr ? Frame_Of(*record) : RECT_AREA{0, 0, 0, 0};
}

void Client_To_Screen(WINDOW_HANDLE window, int32_t* x, int32_t* y) {
    const WINDOW_RECORD* record = Find(window);
    if (record == nullptr || x == nullptr || y == nullptr) return;
    int32_t ox = 0, oy = 0;
    Client_Origin(*record, &ox, &oy);
    *x += ox;
    *y += oy;
}

void Screen_To_Client(WINDOW_HANDLE window, int32_t* x, int32_t* y) {
    const WINDOW_RECORD* record = Find(window);
    if (record == nullptr || x == nullptr || y == nullptr) return;
    int32_t ox = 0, oy = 0;
    Client_Origin(*record, &ox, &oy);
    *x -= ox;
    *y -= oy;
}

// For a child, the rect is in parent client coordinates. Moving a 100x50 window from (0, 0, 100,
// 50) to (10, 0, 110, 50) counts as moved but not resized, so only MSG_MOVE is sent.
void Move_Window(WINDOW_HANDLE window, const RECT_AREA& rect) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Move_Window");
    if (record == nullptr) return;
    const RECT_AREA old = record->Rect;
    const bool resized =
        rect.Right - rect.Left != old.Right - old.Left || rect.Bottom - rect.Top != old.Bottom - old.Top;
    const bool moved = rect.Left != old.Left || rect.Top != old.Top;
    if (!resized && !moved) return;
    record->Rect = rect;
    if (!Is_Top_Level(*record)) {
        // The parent repaints both where the child was and where it now is.
        Invalidate_Window(record->Parent, &old);
        Invalidate_Window(record->Parent, &rect);
    }
    Mark_Screen_Changed();
    if (moved) {
        int32_t x = 0, y = 0;
        Client_Origin(*record, &x, &y);
        // MSG_MOVE carries the client origin in screen coordinates, not the rect's corner.
        Send_Window_Message(window, MSG_MOVE, 0, Pack_Point(x, y));
        // The move handler may have destroyed the window.
        record = Find(window);
        if (record == nullptr) return;
    }
    if (resized) {
        // The surface is resized before MSG_SIZE, so the handler already draws on the new size.
        Fit_Surface(*record);
        Send_Window_Message(window, MSG_SIZE, static_cast<uintptr_t>(Client_Width(*record)),
                            Client_Height(*record));
    }
}

void Set_Window_Show_State(WINDOW_HANDLE window, int32_t state) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Set_Window_Show_State");
    // States outside the normal-to-minimized range are ignored.
    if (record == nullptr || state < SHOW_STATE_NORMAL || state > SHOW_STATE_MINIMIZED) return;
    record->Show_State = state;
    Mark_Screen_Changed();
}

int32_t Get_Window_Show_State(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr ? record->Show_State : SHOW_STATE_NORMAL;
}

void Show_Window(WINDOW_HANDLE window, bool show) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Show_Window");
    if (record == nullptr || record->Destroying) return;
    // Showing a top-level window raises it even when it is already shown.
    if (show && Is_Top_Level(*record)) Bring_Window_To_Top(window);
    if (record->Shown == show) return;
    record->Shown = show;
    if (show) Invalidate_Window(window, nullptr);
    // A child shown or hidden changes what its parent shows in that area.
    if (!Is_Top_Level(*record)) Invalidate_Window(record->Parent, &record->Rect);
    // Hiding a window drops the focus when the focus is on it or on a child it directly contains
    // as top level.
    if (!show && (focus_window == window || Get_Top_Level_Window(focus_window) == window))
        focus_window = NO_WINDOW;
    Mark_Screen_Changed();
    Send_Window_Message(window, MSG_SHOW, show ? 1 : 0, 0);
}

bool Is_Window_Shown(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr && record->Shown;
}

// True only when the window and every parent up to its top-level window are shown; a broken parent
// chain gives false.
bool Is_Window_Visible(WINDOW_HANDLE window) {
    for (const WINDOW_RECORD* record = Find(window); record != nullptr; record = Find(record->Parent)) {
        if (!record->Shown) return false;
        if (Is_Top_Level(*record)) return true;
    }
    return false;
}

// The owned windows are moved to the top after it in their current order, so every window it owns,
// directly or through others, stays above it.
void Bring_Window_To_Top(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    if (record == nullptr || !Is_Top_Level(*record)) return;
    Remove_From_Z_Order(window);
    top_levels.push_back(window);
    // What it owns stays above it.
    std::vector<WINDOW_HANDLE> owned;
    for (WINDOW_HANDLE top : top_levels)
        if (top != window && Is_Owned_By(top, window)) owned.push_back(top);
    for (WINDOW_HANDLE other : owned) {
        Remove_From_Z_Order(other);
        top_levels.push_back(other);
    }
    Mark_Screen_Changed();
}

// Returns the previous state; no message is sent when nothing changes. The focus is dropped only
// when this window itself holds it.
bool Enable_Window(WINDOW_HANDLE window, bool enable) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Enable_Window");
    if (record == nullptr) return false;
    const bool was = record->Enabled;
    if (was == enable) return was;
    record->Enabled = enable;
    if (!enable && (focus_window == window)) focus_window = NO_WINDOW;
    if (!enable && capture_window == window) Release_Capture();
    Invalidate_Window(window, nullptr);
    Send_Window_Message(window, MSG_ENABLE, enable ? 1 : 0, 0);
    return was;
}

bool Is_Window_Enabled(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr && record->Enabled;
}

// A popup never takes the focus, and NO_WINDOW clears it. The old holder hears MSG_KILL_FOCUS
// before the new one hears MSG_SET_FOCUS, and the previous focus is returned in every case.
WINDOW_HANDLE Set_Focus(WINDOW_HANDLE window) {
    const WINDOW_HANDLE previous = focus_window;
    if (window != NO_WINDOW) {
        const WINDOW_RECORD* record = Find_Or_Report(window, "Set_Focus");
        if (record == nullptr || (record->Style & WINDOW_POPUP) != 0) return previous;
    }
    if (previous == window) return previous;
    focus_window = window;
    if (Is_Window(previous)) Send_Window_Message(previous, MSG_KILL_FOCUS, window, 0);
    if (Is_Window(window)) Send_Window_Message(window, MSG_SET_FOCUS, previous, 0);
    return previous;
}

WINDOW_HANDLE Get_Focus() {
    return focus_window;
}

// An unknown window is refused and the capture stays as it was. The previous holder is told it
// lost the mouse only when it is a different window.
WINDOW_HANDLE Set_Capture(WINDOW_HANDLE window) {
    const WINDOW_HANDLE previous = capture_window;
    if (Find_Or_Report(window, "Set_Capture") == nullptr) return previous;
    capture_window = window;
    if (previous != NO_WINDOW && previous != window && Is_Window(previous))
        Send_Window_Message(previous, MSG_CAPTURE_LOST, 0, 0);
    return previous;
}

// The capture is cleared before the message, so a handler of MSG_CAPTURE_LOST already sees no
// capture.
void Release_Capture() {
    const WINDOW_HANDLE previous = capture_window;
    capture_window = NO_WINDOW;
    if (Is_Window(previous)) Send_Window_Message(previous, MSG_CAPTURE_LOST, 0, 0);
}

WINDOW_HANDLE Get_Capture() {
    return capture_window;
}

void Set_Primary_Window(WINDOW_HANDLE window) {
    primary_window = Is_Window(window) ? window : NO_WINDOW;
}

WINDOW_HANDLE Get_Primary_Window() {
    return primary_window;
}

namespace {
// Transparent children show the parent's picture under them, so they are
// painted again after every repaint of the parent that reaches them.
void Invalidate_Transparent_Children(const WINDOW_RECORD& record, const RECT_AREA& area) {
    // The area is in the parent's client coordinates, like the child Rects. A child at (10, 10,
    // 50, 30) and an area of (0, 0, 20, 20) overlap at (10, 10, 20, 20), which becomes (0, 0, 10,
    // 10) inside the child.
    for (WINDOW_HANDLE child : record.Children) {
        const WINDOW_RECORD* child_record = Find(child);
        if (child_record == nullptr || (child_record->Style & WINDOW_TRANSPARENT) == 0) continue;
        const RECT_AREA overlap = Intersect_Rects(area, child_record->Rect);
        if (Is_Rect_Empty(overlap)) continue;
        const RECT_AREA inside = Offset_Rect(overlap, -child_record->Rect.Left, -child_record->Rect.Top);
        Invalidate_Window(child, &inside);
    }
}
} // namespace

// Areas outside the client are dropped. Several invalidations join into one bounding rectangle:
// (0, 0, 10, 10) then (20, 20, 30, 30) give (0, 0, 30, 30).
void Invalidate_Window(WINDOW_HANDLE window, const RECT_AREA* rect) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Invalidate_Window");
    if (record == nullptr || record->Destroying) return;
    const RECT_AREA client = {0, 0, Client_Width(*record), Client_Height(*record)};
    const RECT_AREA area = rect != nullptr ? Intersect_Rects(*rect, client) : client;
    if (Is_Rect_Empty(area)) return;
    // Done before the merge, even when the window is already invalid, so transparent children
    // always follow what the parent repaints.
    Invalidate_Transparent_Children(*record, area);
    if (!record->Invalid) {
        record->Invalid_Rect = area;
        record->Invalid = true;
        return;
    }
    RECT_AREA& gathered = record->Invalid_Rect;
    gathered = {std::min(gathered.Left, area.Left), std::min(gathered.Top, area.Top),
                std::max(gathered.Right, area.Right), std::max(gathered.Bottom, area.Bottom)};
}

// Drops the whole pending area; nothing is painted for it.
void Validate_Window(WINDOW_HANDLE window) {
    if (WINDOW_RECORD* record = Find(window)) record->Invalid = false;
}

bool Is_Window_Invalid(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr && record->Invalid;
}

void Update_Window(WINDOW_HANDLE window) {
    if (Find_Or_Report(window, "Update_Window") == nullptr) return;
    // Paints at once instead of waiting for the loop, but only when there is something to paint
    // and it can be seen.
    if (Is_Window_Invalid(window) && Is_Window_Visible(window))
        Dispatch_Window_Message({window, MSG_PAINT, 0, 0});
}

void Repaint_Window(WINDOW_HANDLE window) {
    if (!Is_Window(window)) return;
    Invalidate_Window(window, nullptr);
    Update_Window(window);
}

namespace {
// Hidden windows and their subtrees are skipped. A parent is found before its children, so a
// transparent child copies the parent's pixels only after the parent has repainted them.
WINDOW_HANDLE Find_Invalid_In(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    if (record == nullptr || !record->Shown) return NO_WINDOW;
    if (record->Invalid) return window;
    for (WINDOW_HANDLE child : record->Children)
        if (WINDOW_HANDLE found = Find_Invalid_In(child); found != NO_WINDOW) return found;
    return NO_WINDOW;
}
} // namespace

// Top-level windows are searched bottom first.
WINDOW_HANDLE Find_Window_Needing_Paint() {
    for (WINDOW_HANDLE top : top_levels)
        if (WINDOW_HANDLE found = Find_Invalid_In(top); found != NO_WINDOW) return found;
    return NO_WINDOW;
}

DEVICE_CONTEXT* Begin_Paint(WINDOW_HANDLE window, PAINT_INFO* paint) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Begin_Paint");
    if (record == nullptr) return nullptr;
    // A paint without a pending area covers the whole client.
    const RECT_AREA area = record->Invalid ? record->Invalid_Rect
                                           : RECT_AREA{0, 0, Client_Width(*record), Client_Height(*record)};
    // Cleared before the erase, so anything invalidated while painting stays pending for the next
    // round.
    record->Invalid = false;
    if (paint != nullptr) paint->Rect = area;
    Attach_Device_Context(&record->Paint_DC, &record->Surface);
    record->Paint_DC.State.Clip =
        Intersect_Rects(area, {0, 0, record->Surface.Width, record->Surface.Height});
    const WINDOW_RECORD* parent = Find(record->Parent);
    if ((record->Style & WINDOW_TRANSPARENT) != 0 && parent != nullptr) {
        // A transparent window copies the parent's surface shifted by its own position, so its
        // pixel (0, 0) takes the parent's pixel at (Rect.Left, Rect.Top).
        Stretch_Pixels(&record->Paint_DC, -record->Rect.Left, -record->Rect.Top, parent->Surface.Width,
                       parent->Surface.Height, Surface_Pixel_Source(&parent->Surface), 0, 0,
                       parent->Surface.Width, parent->Surface.Height, RASTER_SOURCE_COPY);
    } else if (Send_Window_Message(window, MSG_ERASE_BACKGROUND,
                                   reinterpret_cast<uintptr_t>(&record->Paint_DC), 0) == 0) {
        // The erase handler may have destroyed the window.
        record = Find(window);
        if (record == nullptr) return nullptr;
        if (record->Background != NO_BACKGROUND)
            Fill_Surface_Area(&record->Paint_DC, area, record->Background);
    }
    record = Find(window);
    if (record == nullptr) return nullptr;
    return &record->Paint_DC;
}

void End_Paint(WINDOW_HANDLE window, PAINT_INFO* paint) {
    WINDOW_RECORD* record = Find(window);
    if (record == nullptr) return;
    record->Paint_DC.Saved.clear();
    // Without a paint record, the whole client area counts as changed.
    Mark_Client_Area_Changed(*record, paint != nullptr ? &paint->Rect : nullptr);
}

// Every context taken here must go back through Release_Window_DC. Fit_Surface resets its clip
// when the window is resized.
DEVICE_CONTEXT* Get_Window_DC(WINDOW_HANDLE window) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Get_Window_DC");
    if (record == nullptr || record->Destroying) return nullptr;
    auto dc = std::make_unique<DEVICE_CONTEXT>();
    Attach_Device_Context(dc.get(), &record->Surface);
    record->Taken_DCs.push_back(std::move(dc));
    return record->Taken_DCs.back().get();
}

// Returns 1 and marks the whole client changed when the context is found; an unknown context is
// reported and gives 0.
int Release_Window_DC(WINDOW_HANDLE window, DEVICE_CONTEXT* dc) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Release_Window_DC");
    if (record == nullptr) return 0;
    for (auto it = record->Taken_DCs.begin(); it != record->Taken_DCs.end(); ++it) {
        if (it->get() == dc) {
            record->Taken_DCs.erase(it);
            Mark_Client_Area_Changed(*record, nullptr);
            return 1;
        }
    }
    Report_Platform_Error("Release_Window_DC(%u): the device context is not out (count %d)", window,
                          static_cast<int>(record->Taken_DCs.size()));
    return 0;
}

int32_t Count_Window_DCs(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr ? static_cast<int32_t>(record->Taken_DCs.size()) : 0;
}

const DRAWING_SURFACE* Get_Window_Surface(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr ? &record->Surface : nullptr;
}

void Set_Window_Menu(WINDOW_HANDLE window, MENU_HANDLE menu) {
    WINDOW_RECORD* record = Find_Or_Report(window, "Set_Window_Menu");
    // Only top-level windows carry a menu bar.
    if (record == nullptr || !Is_Top_Level(*record)) return;
    const bool had = record->Menu != NO_MENU;
    record->Menu = menu;
    // Only going from no menu to a menu, or back, changes the frame and so the client size;
    // swapping one menu for another keeps it. The old menu is left to the caller.
    if (had != (menu != NO_MENU)) {
        Fit_Surface(*record);
        Send_Window_Message(window, MSG_SIZE, static_cast<uintptr_t>(Client_Width(*record)),
                            Client_Height(*record));
    }
    Mark_Screen_Changed();
}

MENU_HANDLE Get_Window_Menu(WINDOW_HANDLE window) {
    const WINDOW_RECORD* record = Find(window);
    return record != nullptr ? record->Menu : NO_MENU;
}

// The rectangle is relative to the window rectangle's top-left corner, just above the client area:
// its bottom edge is the frame's top.
bool Get_Menu_Bar_Rect(WINDOW_HANDLE window, RECT_AREA* rect) {
    const WINDOW_RECORD* record = Find(window);
    if (record == nullptr || record->Menu == NO_MENU || !Is_Top_Level(*record) || rect == nullptr)
        return false;
    RECT_AREA frame = Frame_Of(*record);
    const int32_t width = record->Rect.Right - record->Rect.Left;
    *rect = {frame.Left, frame.Top - MENU_BAR_HEIGHT, width - frame.Right, frame.Top};
    return true;
}

WINDOW_HANDLE Window_From_Point(int32_t x, int32_t y) {
    // Takes the topmost shown top-level window whose rectangle holds the screen point, then its
    // deepest shown child there.
    for (auto it = top_levels.rbegin(); it != top_levels.rend(); ++it) {
        const WINDOW_RECORD* record = Find(*it);
        if (record == nullptr || !record->Shown || !Is_Point_In_Rect(record->Rect, x, y)) continue;
        return Deepest_Child_At(*it, x, y);
    }
    return NO_WINDOW;
}

// The picture is sized to the window rectangle, and the window is drawn at its top-left corner.
void Render_Window(WINDOW_HANDLE window, DRAWING_SURFACE* picture) {
    const WINDOW_RECORD* record = Find_Or_Report(window, "Render_Window");
    if (record == nullptr || picture == nullptr) return;
    const int32_t width = record->Rect.Right - record->Rect.Left;
    const int32_t height = record->Rect.Bottom - record->Rect.Top;
    if (!Resize_Drawing_Surface(picture, width, height)) return;
    Compose(picture, *record, 0, 0, {0, 0, width, height});
}

void Render_Screen(DRAWING_SURFACE* picture, int32_t width, int32_t height) {
    Render_Screen_Area(picture, {0, 0, width, height});
}

// The picture covers only the area. For an area of (100, 100, 300, 200), a window at (150, 120)
// lands at (50, 20) of a 200x100 picture.
void Render_Screen_Area(DRAWING_SURFACE* picture, const RECT_AREA& area) {
    const int32_t width = area.Right - area.Left, height = area.Bottom - area.Top;
    if (picture == nullptr || !Resize_Drawing_Surface(picture, width, height)) return;
    // Bottom first, so upper windows cover lower ones.
    for (WINDOW_HANDLE top : top_levels) {
        const WINDOW_RECORD* record = Find(top);
        if (record == nullptr || !record->Shown) continue;
        Compose(picture, *record, record->Rect.Left - area.Left, record->Rect.Top - area.Top,
                {0, 0, width, height});
    }
}

// When All is set the area list comes back empty. Both records reset either way, and the return
// says whether anything had changed.
bool Take_Screen_Changes(SCREEN_CHANGES* changes) {
    const bool changed = screen_changed_all || !screen_changed_areas.empty();
    if (changes != nullptr) {
        changes->All = screen_changed_all;
        changes->Areas.clear();
        if (!screen_changed_all) changes->Areas.swap(screen_changed_areas);
    }
    screen_changed_all = false;
    screen_changed_areas.clear();
    return changed;
}

bool Take_Screen_Changed() {
    return Take_Screen_Changes(nullptr);
}

// The area list is cleared because "everything" covers all of it.
void Mark_Screen_Changed() {
    screen_changed_all = true;
    screen_changed_areas.clear();
}

namespace {
// Edges compare with <=, so rectangles that only touch count as meeting and are joined.
bool Rects_Meet(const RECT_AREA& a, const RECT_AREA& b) {
    return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

RECT_AREA Bounding_Rect(const RECT_AREA& a, const RECT_AREA& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}
} // namespace

void Mark_Screen_Area_Changed(const RECT_AREA& area) {
    if (screen_changed_all || Is_Rect_Empty(area)) return;
    // Joining may make a rectangle meet others it did not meet before.
    RECT_AREA joined = area;
    // After each join the scan starts over. With (0, 0, 10, 10) and (30, 0, 40, 10) stored, adding
    // (8, 0, 32, 10) joins the first to give (0, 0, 32, 10), which then meets the second, giving
    // (0, 0, 40, 10).
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = screen_changed_areas.begin(); it != screen_changed_areas.end(); ++it) {
            if (!Rects_Meet(*it, joined)) continue;
            joined = Bounding_Rect(*it, joined);
            screen_changed_areas.erase(it);
            merged = true;
            break;
        }
    }
    screen_changed_areas.push_back(joined);
    // Past the limit, every stored area folds into one bounding rectangle.
    if (screen_changed_areas.size() > static_cast<size_t>(SCREEN_CHANGE_AREA_LIMIT)) {
        RECT_AREA all = screen_changed_areas.front();
        for (const RECT_AREA& other : screen_changed_areas)
            all = Bounding_Rect(all, other);
        screen_changed_areas.assign(1, all);
    }
}
