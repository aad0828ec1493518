// The engine-start panel's records, its knobs and toggle with their clicks, and the click sound's
// life: created from the file at every initialize, released at kill before the mouse list goes,
// created anew after a kill in the same load, and a missing file that leaves a silent panel.
#include <string>

#include "crank_fixture.h"

namespace {

using namespace crank;

// ---- records ----

TEST(CrankRecords, HeaderVariablesAndRoutineOrder) {
    panel p(true);
    kit::expect_header(p.header(), "engine_crank_panel", 50);
    ASSERT_EQ(p.roots().size(), 1u);
    EXPECT_EQ(p.registered_tokens(), (std::vector<int32_t>{135, 170, 205, 240, 307, 60}));

    // The list first, then the step: with an engine starting, the step looks up its core speed
    // after the element list's update.
    p.toggle_ignition();
    // The toggle is ON but the fixture cleared every start permission, so this click raises no
    // start event; it still marks engine index 2 as starting, and that makes the update step run
    // its start monitor during the next frame.
    p.click_start(2);
    // Clearing the service log here means that the first entry read below comes from this frame,
    // not from placement or the clicks.
    p.host_.clear_service_calls();
    p.frame();
    std::vector<std::string> services = p.services();
    ASSERT_GE(services.size(), 2u);
    EXPECT_EQ(services[0], "element_list_update");
    EXPECT_EQ(services[1], "lookup_var");
    // The third registered variable is core_speed_var[2], token 205. It is the only engine marked
    // starting, so it is the only core speed the monitor looks up.
    EXPECT_EQ(p.host_.service_calls()[1].target, p.host_.registered_variables()[2]);
}

struct element_row {
    int32_t kind;
    int32_t resource;
    int32_t x, y;
    uint32_t flags;
    uint32_t root_word;
    int32_t pictures;
    int32_t width, height;  // of each picture
};

// The rows are the face, the STBY knob, the AUTO knob, the toggle and the four pushed-in buttons.
// Buttons 1 and 4 use the light picture 110, and buttons 2 and 3 use the dark picture 111.
const element_row element_table[] = {
    {element_static_image, 101, 0, 0, 1, 3, 1, 246, 198}, {element_icon, 103, 40, 156, 3, 0, 3, 35, 35},
    {element_icon, 103, 173, 156, 3, 0, 3, 35, 35},       {element_icon, 112, 115, 141, 3, 0, 2, 16, 41},
    {element_icon, 110, 9, 53, 3, 0, 1, 25, 25},          {element_icon, 111, 74, 53, 3, 0, 1, 25, 25},
    {element_icon, 111, 144, 53, 3, 0, 1, 25, 25},        {element_icon, 110, 209, 53, 3, 0, 1, 25, 25},
};

TEST(CrankRecords, ElementTreeAsDeclaredWithItsPictures) {
    panel p(true);
    // The elements under root 0, compared one by one with the table, so their indexes match
    // crank::element_index.
    std::vector<element_header*> all = p.list(0);
    ASSERT_EQ(all.size(), std::size(element_table));
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        const element_row& want = element_table[i];
        const element_header* e = all[i];
        kit::expect_element(e, {want.kind, want.resource, want.x, want.y, 0, 0, want.flags}, p.header());
        EXPECT_EQ(e->root_word, want.root_word);
        EXPECT_EQ(e->zero, 0u);
        EXPECT_EQ(e->failure_list, nullptr);
        // Row 0 is the face, a static image, so the icon fields are checked only for the seven
        // icons. Each icon reads token 0 and has a callback.
        if (i > 0) {
            EXPECT_EQ(e->next_element_list, nullptr);
            const auto* icon = reinterpret_cast<const icon_element*>(e);
            EXPECT_EQ(icon->var.token, 0);
            EXPECT_NE(icon->callback, nullptr);
            EXPECT_EQ(icon->picture_count, want.pictures);
        }
        for (int k = 0; k < want.pictures; ++k) {
            // For example, the knob at 103 has pictures 103, 106 and 109, and the toggle at 112
            // has 112 and 115; a button has only its own id.
            point size = p.host_.picture_size(p.module_, want.resource + 3 * k);
            EXPECT_EQ(size.x, want.width) << "picture " << want.resource + 3 * k;
            EXPECT_EQ(size.y, want.height) << "picture " << want.resource + 3 * k;
        }
    }
}

// Every row's help id and key event are 0.
const std::vector<kit::mouse_row> mouse_table = {
    {mouse_region, 0, 0, 246, 198, -1, 0, 0, 0, false},  // sized by the host to the face
    {mouse_child, 16, 154, 40, 40, 2, 0, mouse_click, 0, true},
    {mouse_child, 56, 154, 40, 40, 1, 0, mouse_click, 0, true},
    {mouse_child, 149, 154, 40, 40, 2, 0, mouse_click, 0, true},
    {mouse_child, 189, 154, 40, 40, 1, 0, mouse_click, 0, true},
    {mouse_child, 100, 140, 40, 40, 5, 0, mouse_click, 0, true},
    {mouse_child, 10, 15, 60, 60, 5, 0, mouse_click, 0, true},
    {mouse_child, 75, 15, 60, 60, 5, 0, mouse_click, 0, true},
    {mouse_child, 140, 15, 60, 60, 5, 0, mouse_click, 0, true},
    {mouse_child, 205, 15, 60, 60, 5, 0, mouse_click, 0, true},
    {mouse_region_end, 0, 0, 0, 0, -1, 0, 0, 0, false},
    {mouse_list_end, 0, 0, 0, 0, -1, 0, 0, 0, false},
};

TEST(CrankRecords, MouseListAsDeclared) {
    panel p(true);
    const mouse_rect* list = p.mouse_list();
    ASSERT_NE(list, nullptr);
    kit::expect_mouse_rows(list, mouse_table);
    // nine controls, each with a callback of its own
    for (size_t i = 1; i < 10; ++i) {
        // Each pair of the nine controls (rows 1 to 9) is compared once. The region row and the
        // two end rows are left out, and the message gives 1-based row numbers.
        for (size_t j = 1; j < i; ++j) {
            EXPECT_NE(list[i].callback, list[j].callback) << i + 1 << " and " << j + 1;
        }
    }
}

// ---- knobs and toggle ----

struct knob_case {
    const char* name;
    int element;
    // The element whose picture value is checked, and the two mouse boxes that turn the knob.
    box decrease, increase;
};

// Each knob is tested on a panel of its own, so every run starts from NORM or BOTH.
const knob_case knobs[] = {
    {"STBY", stby_element, stby_decrease_box, stby_increase_box},
    {"AUTO", auto_element, auto_decrease_box, auto_increase_box},
};

TEST(CrankControls, KnobsStepWithAClickAndStopSilentlyAtTheirEnds) {
    for (const knob_case& k : knobs) {
        SCOPED_TRACE(k.name);
        panel p(true);
        p.frame();
        EXPECT_EQ(p.value(k.element), 1.0) << "NORM / BOTH at load";
        // One click: which half is clicked, the picture value expected afterwards, and whether the
        // click must be heard.
        struct step {
            bool increase;
            double picture;
            bool clicks;
        } steps[] = {
            {true, 2.0, true},   {true, 2.0, false},  {false, 1.0, true}, {false, 0.0, true},
            {false, 0.0, false}, {false, 0.0, false}, {true, 1.0, true},
        };
#if !defined(_WIN32)
        // This empties the call log, so the sound calls made at placement are not counted as a
        // click.
        clicks_heard();
#endif
        int n = 0;
        for (const step& s : steps) {
            SCOPED_TRACE("step " + std::to_string(n++));
            EXPECT_TRUE(p.click(s.increase ? k.increase : k.decrease));
            p.frame();
            EXPECT_EQ(p.value(k.element), s.picture);
#if !defined(_WIN32)
            EXPECT_EQ(clicks_heard(), s.clicks ? 1 : 0);
#endif
        }
        // The knobs drive nothing but their pictures.
        EXPECT_EQ(p.events(), raised{});
        // The other knob stays at 1, so each knob steps only its own word.
        EXPECT_EQ(p.value(k.element == stby_element ? auto_element : stby_element), 1.0);
    }
}

// The toggle is not clamped: each click flips it between 0 and 1 and plays the click.
TEST(CrankControls, EveryToggleClickFlipsItAndClicks) {
    panel p(true);
    p.frame();
    EXPECT_EQ(p.value(toggle_element), 0.0) << "OFF at load";
#if !defined(_WIN32)
    clicks_heard();
#endif
    for (double want : {1.0, 0.0, 1.0, 0.0}) {
        p.toggle_ignition();
        p.frame();
        EXPECT_EQ(p.value(toggle_element), want);
#if !defined(_WIN32)
        EXPECT_EQ(clicks_heard(), 1);
#endif
    }
    // Flipping the ignition alone raises no key event, whatever its state.
    EXPECT_EQ(p.events(), raised{});
}

// ---- the click sound ----

#if !defined(_WIN32)

TEST(CrankSound, InitializeCreatesTheClickFromItsFileWithTheActiveWindow) {
    // The sound device must be created for the window that is active at placement. It is reset
    // after placement so that later panels do not inherit it.
    HWND window = reinterpret_cast<HWND>(static_cast<intptr_t>(0x5150));
    stand_in::set_active_window(window);
    panel p(true);
    stand_in::set_active_window(nullptr);
    EXPECT_EQ(kit::logged_calls("mmioOpenA(.\\Sound\\clack2.wav,"), 2) << "checked, then loaded";
    EXPECT_EQ(stand_in::live_count("sound_buffer"), 1);
    EXPECT_EQ(stand_in::live_count("sound_device"), 1);
    ASSERT_TRUE(stand_in::last_sound_device().has_value());
    EXPECT_EQ(stand_in::last_sound_device()->window, window);
    ASSERT_TRUE(stand_in::last_sound_buffer().has_value());
    EXPECT_GT(stand_in::last_sound_buffer()->bytes, 0u);
    // Creating the sound does not play it; only a click does.
    EXPECT_FALSE(stand_in::last_sound_buffer()->playing);
    EXPECT_TRUE(stand_in::message_boxes().empty());

    // A click plays it; a second one while it still sounds moves it back to its start.
    stand_in::clear_call_log();
    p.toggle_ignition();
    EXPECT_TRUE(stand_in::last_sound_buffer()->playing);
    p.toggle_ignition();
    std::vector<std::string> sound_calls;
    for (const std::string& entry : stand_in::call_log()) {
        // An rfind at position 0 keeps only the entries that begin with the prefix.
        if (entry.rfind("IDirectSoundBuffer::", 0) == 0) {
            sound_calls.push_back(entry);
        }
    }
    EXPECT_EQ(sound_calls, (std::vector<std::string>{
                               "IDirectSoundBuffer::GetStatus()", "IDirectSoundBuffer::Play(0,0,0)",
                               "IDirectSoundBuffer::GetStatus()", "IDirectSoundBuffer::SetCurrentPosition(0)"}));
}

// What the stand-in held at the moment the panel unregistered its mouse list.
struct at_unregister {
    // The host's own mouse_list_unregister, which record forwards to after taking its counts.
    static inline decltype(PANELS::mouse_list_unregister) original = nullptr;
    // The value -1 means that no unregister has been recorded yet.
    static inline int buffers = -1;
    static inline int devices = -1;
    static inline int globals = -1;
    static int32_t GAUGE_CALL record(mouse_rect* list, gauge_header* gauge) {
        buffers = stand_in::live_count("sound_buffer");
        devices = stand_in::live_count("sound_device");
        globals = stand_in::live_count("global");
        return original(list, gauge);
    }
};

TEST(CrankSound, KillReleasesTheClickBeforeUnregisteringTheMouseListAndASecondKillFreesNothing) {
    int globals_before = stand_in::live_count("global");
    panel p(true);
    ASSERT_GT(stand_in::live_count("global"), globals_before);
    PANELS* table = p.host_.import_table(p.module_)->panels;
    at_unregister::original = table->mouse_list_unregister;
    // The host's table entry is swapped so that the kill's unregister passes through record. It is
    // restored at once so that the second kill below reaches the host directly.
    table->mouse_list_unregister = at_unregister::record;
    p.kill();
    table->mouse_list_unregister = at_unregister::original;
    EXPECT_EQ(at_unregister::buffers, 0);
    EXPECT_EQ(at_unregister::devices, 0);
    // All the global memory the sound took is already freed when the mouse list is unregistered.
    EXPECT_EQ(at_unregister::globals, globals_before);

    // The panel forgot the sound with its release: another kill releases nothing (the stand-in
    // aborts on a block freed twice) and still unregisters the mouse list.
    stand_in::clear_call_log();
    p.host_.clear_service_calls();
    // kill_step forgets the pointer after releasing it. The test expects this kill to make no
    // sound or Global calls, yet still to unregister the mouse list first.
    p.kill();
    EXPECT_EQ(kit::logged_calls("IDirectSoundBuffer::"), 0);
    EXPECT_EQ(kit::logged_calls("Global"), 0);
    EXPECT_EQ(stand_in::live_count("global"), globals_before);
    ASSERT_GE(p.host_.service_calls().size(), 1u);
    EXPECT_EQ(p.host_.service_calls()[0].service, "mouse_list_unregister");
}

#endif  // !_WIN32

TEST(CrankSound, KillAndInitializeAgainMakeANewClickAndKeepEveryState) {
    panel p(true);
    // Permitting engine index 1 lets its START click raise start_event[1], 65934.
    p.permit(1, 1);
    EXPECT_TRUE(p.click(stby_decrease_box));  // STBY to 1
    EXPECT_TRUE(p.click(auto_increase_box));  // AUTO to 2
    p.toggle_ignition();                      // ON
    p.click_start(1);
    p.frame();
    ASSERT_TRUE(p.pushed(1));
    p.take_events();

    p.kill();
#if !defined(_WIN32)
    ASSERT_EQ(stand_in::live_count("sound_buffer"), 0);
    stand_in::clear_call_log();
#endif
    // Initialize runs again, creating a new device and sound. once_per_load_done is still set, so
    // the master block is not opened a second time.
    p.place_again();
#if !defined(_WIN32)
    EXPECT_EQ(kit::logged_calls("DirectSoundCreate("), 1) << "a new sound and device";
    EXPECT_EQ(kit::logged_calls("mmioOpenA(.\\Sound\\clack2.wav,"), 2);
    EXPECT_EQ(stand_in::live_count("sound_buffer"), 1);
    EXPECT_EQ(kit::logged_calls("OpenFileMappingA("), 0) << "the block is not looked for again";
    EXPECT_EQ(kit::logged_calls("MapViewOfFile("), 0);
#endif
    p.frame();
    // The knob, toggle and start words are module words that initialize never resets, so they come
    // back as they were before the kill.
    EXPECT_EQ(p.value(stby_element), 0.0);
    EXPECT_EQ(p.value(auto_element), 2.0);
    EXPECT_EQ(p.value(toggle_element), 1.0);
    EXPECT_TRUE(p.pushed(1)) << "still starting";
    // The connection made at the first initialize still serves.
    p.click_start(1);
    // The second click raises the start event again, through the block connection opened at the
    // first initialize. It also stamps a new start time.
    EXPECT_EQ(p.take_events(), (raised{{65934, 0}}));
#if !defined(_WIN32)
    clicks_heard();
    p.toggle_ignition();
    EXPECT_EQ(clicks_heard(), 1) << "the new sound clicks";
#endif
}

// The panel is placed in the folder without Sound\, so creating the click fails.
TEST(CrankSound, AMissingFileLeavesASilentPanelThatWorksOn) {
#if !defined(_WIN32)
    HWND window = reinterpret_cast<HWND>(static_cast<intptr_t>(0x7070));
    stand_in::set_active_window(window);
#endif
    panel p(true, no_sound_home);
#if !defined(_WIN32)
    stand_in::set_active_window(nullptr);
    // The failure shows a single message box, owned by the window that was active at initialize.
    ASSERT_EQ(stand_in::message_boxes().size(), 1u);
    EXPECT_EQ(stand_in::message_boxes()[0].owner, window);
    EXPECT_EQ(stand_in::message_boxes()[0].text, "Sound-File ungueltig\n");
    EXPECT_EQ(stand_in::message_boxes()[0].caption, "Vidarado-Fehler");
    EXPECT_EQ(stand_in::live_count("sound_buffer"), 0);
    EXPECT_EQ(stand_in::live_count("sound_device"), 0);
    // No device, buffer or mmio handle is left open after the failed load.
    EXPECT_EQ(stand_in::live_count("mmio"), 0);
    stand_in::clear_call_log();
#endif
    // Permitting engine index 3 lets its start raise start_event[3], 65946.
    p.permit(3, 1);
    EXPECT_TRUE(p.click(stby_increase_box));
    p.toggle_ignition();
    p.click_start(3);
    p.frame();
    EXPECT_EQ(p.value(stby_element), 2.0);
    EXPECT_EQ(p.value(toggle_element), 1.0);
    EXPECT_TRUE(p.pushed(3));
    EXPECT_EQ(p.take_events(), (raised{{65946, 0}}));
#if !defined(_WIN32)
    EXPECT_EQ(kit::logged_calls("IDirectSoundBuffer::"), 0) << "the clicks are silent";
    // Clicks with no sound show no further message box.
    EXPECT_EQ(stand_in::message_boxes().size(), 1u) << "and show nothing";
#endif
    p.kill();
#if !defined(_WIN32)
    EXPECT_EQ(kit::logged_calls("IDirectSound"), 0);
#endif
    // The working folder is set back to the one with Sound\, since the constructor changed it for
    // the whole process.
    std::filesystem::current_path(sound_home);
}

}  // namespace
