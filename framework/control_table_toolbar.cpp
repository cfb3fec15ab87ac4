// Control table: the toolbar, the load and save file browsers and the bar above the views.
// One line per record; the leading comment is the control's list index.
// Control records: kind, id, x, w, y, h (grid cells), indent, text, help
// text, then the extras of the kind.
#include "framework/control_table.h"

#include "framework/control_codes.h"

namespace {

namespace cc = ControlCodes;
using control_table::I;
using control_table::N;
using control_table::T;

// Order matters wherever rectangles overlap. Backgrounds come before the controls they carry, as
// footer 24 does before 25 and 26, and the reflection (22, rows 37 to 39) before the preview (23,
// rows 32 to 38), which covers it on row 37. The save browser repeats many load browser records,
// ids included, because a record belongs to one layer marker; a search by id such as 929 therefore
// meets record 17 before 40. Each radio group here starts with one selected member, except the
// view directions (56 to 62), which start with none.
constexpr TControlValue kValues[] = {
    I(cc::LayerMarker), I(LAYER_TOOLBAR),
    /*   0 */ I(cc::ToolbarBackground), I(0), I(0), I(56), I(0), I(2), I(0), T("toolbar"), T(""),
    /*   1 */ I(cc::SidePanelBackground), I(0), I(0), I(12), I(2), I(38), I(0), T("bg"), T(""),
    /*   2 */ I(cc::PageButton), I(710), I(0), I(2), I(0), I(2), I(3), T("load"), T("Show the load file browser"), I(710), I(716), I(0), I(70),
    /*   3 */ I(cc::PageButton), I(713), I(2), I(2), I(0), I(2), I(3), T("save"), T("Show the save file browser"), I(710), I(716), I(0), I(84),
    /*   4 */ I(cc::PageButton), I(711), I(4), I(2), I(0), I(2), I(3), T("object editor"), T("Show the object editor"), I(710), I(716), I(1), I(69),
    /*   5 */ I(cc::PageButton), I(712), I(6), I(2), I(0), I(2), I(3), T("list"), T("Show the object list, object group, bones and object information"), I(710), I(716), I(0), I(32),
    /*   6 */ I(cc::PageButton), I(714), I(8), I(2), I(0), I(2), I(3), T("bone"), T("Show the Rig, Bone and Animation systems including adding Bones to a Rig, Posing, Animating and Blending animations together"), I(710), I(716), I(0), I(177),
    /*   7 */ I(cc::PageButton), I(716), I(10), I(2), I(0), I(2), I(3), T("texture"), T("Show the material and texture mapping tools"), I(710), I(716), I(0), I(100),
    I(cc::LayerMarker), I(LAYER_LOAD),
    /*   8 */ I(cc::ToolbarBackground), I(0), I(0), I(56), I(0), I(2), I(0), T("toolbar"), T(""),
    /*   9 */ I(cc::SidePanelBackground), I(0), I(0), I(12), I(2), I(38), I(0), T("bg"), T(""),
    /*  10 */ I(cc::BrowserDetailsBackground), I(0), I(12), I(44), I(32), I(7), I(0), T("bg"), T(""),
    /*  11 */ I(cc::FooterBackground), I(0), I(0), I(12), N(38.5f), N(1.5f), I(0), T(""), T(""),
    // The folder slots (12 and 32) show nothing and only choose the browser
    // that the page's later controls show; they wait outside the window, so
    // that they, later in the table, do not take the load tab's presses.
    /*  12 */ I(cc::FolderSlot), I(0), I(60), I(1), I(0), I(1), I(0), T(""), T(""),
    /*  13 */ I(cc::PlacesList), I(3), I(0), I(12), I(2), I(35), I(2), T(""), T("Favorites Browser"),
    /*  14 */ I(cc::RemoveFavoriteButton), I(3), I(8), I(3), N(38.5f), N(1.5f), I(3), T("Remove"), T("Remove the selected folder from the favorites list"),
    /*  15 */ I(cc::AddFavoriteButton), I(3), I(1), I(3), N(38.5f), N(1.5f), I(3), T("Add"), T("Add the current folder to the favorites list"),
    /*  16 */ I(cc::FileList), I(300), I(12), I(44), I(0), I(32), I(3), T(""), T("File Browser"),
    /*  17 */ I(cc::ViewRulerLeft), I(929), I(0), I(1), I(21), N(17.5f), I(0), T("9"), T("Click and move to affect the list"),
    /*  18 */ I(cc::ObjectList), I(0), I(1), I(11), I(21), N(17.5f), I(2), T("Object List"), T(""),
    /*  19 */ I(cc::Label), I(0), I(26), I(14), I(32), I(3), I(13), T("DETAILS"), T(""),
    /*  20 */ I(cc::FileNameLine), I(3), I(27), I(14), I(34), I(1), I(0), T("  File: "), T(""),
    /*  21 */ I(cc::FileSizeLine), I(3), I(27), I(14), I(35), I(1), I(0), T("  Size: "), T(""),
    /*  22 */ I(cc::PreviewReflection), I(0), I(20), I(6), I(37), I(2), I(5), T(""), T(""),
    /*  23 */ I(cc::FilePreview), I(0), I(20), I(6), I(32), I(6), I(5), T(""), T(""),
    /*  24 */ I(cc::FooterBackground), I(0), I(12), I(44), N(38.5f), N(1.5f), I(0), T(""), T(""),
    /*  25 */ I(cc::ParentFolderButton), I(3), I(13), I(3), N(38.5f), N(1.5f), I(3), T(" Back"), T("go to previous folder"),
    /*  26 */ I(cc::PathBar), I(3), I(17), I(35), N(38.5f), N(1.5f), I(0), T(""), T(""),
    /*  27 */ I(cc::PushButton), I(801), I(27), I(5), N(36.6f), N(1.5f), I(3), T("Load"), T("Load the currently selected file"),
    I(cc::LayerMarker), I(LAYER_SAVE),
    /*  28 */ I(cc::ToolbarBackground), I(0), I(0), I(56), I(0), I(2), I(0), T("toolbar"), T(""),
    /*  29 */ I(cc::SidePanelBackground), I(0), I(0), I(12), I(2), I(38), I(0), T("bg"), T(""),
    /*  30 */ I(cc::BrowserDetailsBackground), I(0), I(12), I(44), I(32), I(7), I(0), T("bg"), T(""),
    /*  31 */ I(cc::FooterBackground), I(0), I(0), I(12), N(38.5f), N(1.5f), I(0), T(""), T(""),
    /*  32 */ I(cc::FolderSlot), I(1), I(60), I(1), I(0), I(1), I(0), T(""), T(""),
    /*  33 */ I(cc::SavePageButton), I(0), I(2), I(2), I(0), I(2), I(3), T("save"), T("Show the save file browser"), I(84),
    /*  34 */ I(cc::ParentFolderButton), I(3), I(13), I(3), I(39), I(1), I(0), T(" Back"), T("go to previous folder"),
    /*  35 */ I(cc::PathBar), I(3), I(17), I(35), I(39), I(1), I(0), T(""), T(""),
    /*  36 */ I(cc::PlacesList), I(3), I(0), I(12), I(2), I(35), I(2), T(""), T("Favorites Browser"),
    /*  37 */ I(cc::RemoveFavoriteButton), I(3), I(8), I(3), N(38.5f), N(1.5f), I(3), T("Remove"), T("Remove the selected folder from the favorites list"),
    /*  38 */ I(cc::AddFavoriteButton), I(3), I(1), I(3), N(38.5f), N(1.5f), I(3), T("Add"), T("Add the current folder to the favorites list"),
    /*  39 */ I(cc::FileList), I(301), I(12), I(44), I(0), I(32), I(3), T(""), T("File Browser"),
    /*  40 */ I(cc::ViewRulerLeft), I(929), I(0), I(1), I(21), N(17.5f), I(0), T("9"), T("Click and move to affect the list"),
    /*  41 */ I(cc::ObjectList), I(0), I(1), I(11), I(21), N(17.5f), I(2), T("Object List"), T(""),
    /*  42 */ I(cc::PreviewReflection), I(0), I(20), I(6), I(37), I(2), I(5), T(""), T(""),
    /*  43 */ I(cc::FilePreview), I(0), I(20), I(6), I(32), I(6), I(5), T(""), T(""),
    /*  44 */ I(cc::FooterBackground), I(0), I(12), I(44), N(38.5f), N(1.5f), I(0), T(""), T(""),
    /*  45 */ I(cc::ParentFolderButton), I(3), I(13), I(3), N(38.5f), N(1.5f), I(3), T(" Back"), T("go to previous folder"),
    /*  46 */ I(cc::PathBar), I(3), I(17), I(35), N(38.5f), N(1.5f), I(0), T(""), T(""),
    /*  47 */ I(cc::GLView), I(803), I(13), I(7), I(32), I(6), I(0), T(""), T(""),
    /*  48 */ I(cc::Label), I(0), I(26), I(14), I(32), I(3), I(13), T("DETAILS"), T(""),
    /*  49 */ I(cc::Label), I(3), I(27), I(14), I(34), I(1), I(0), T("  Filename:"), T("The name the current voice sample will be saved as. Click with mouse to change"),
    /*  50 */ I(cc::Label), I(3), I(31), I(14), I(34), I(1), I(0), T("(Click with the mouse to change)"), T("The name the current voice sample will be saved as. Click with mouse to change"),
    /*  51 */ I(cc::TextField), I(802), I(27), I(14), I(35), I(1), I(0), T(""), T("The name of the file to be saved"),
    /*  52 */ I(cc::PushButton), I(800), I(27), I(5), N(36.6f), N(1.5f), I(3), T("Save Object"), T("Save the currently selected model using the filename above"),
    I(cc::LayerMarker), I(LAYER_VIEWS),
    /*  53 */ I(cc::ViewLayoutButton), I(580), I(50), I(2), I(0), I(2), I(3), T("3view"), T("Show all three views plus the 3d view. <W> will cycle through each view. <CTRL+P> key will toggle between this and enlarged"), I(580), I(582), I(1), I(31),
    /*  54 */ I(cc::ViewLayoutButton), I(582), I(52), I(2), I(0), I(2), I(3), T("13view"), T("Enlarge the currenly selected view. <W> will cycle through each view."), I(580), I(582), I(0), I(33),
    /*  55 */ I(cc::ViewLayoutButton), I(581), I(54), I(2), I(0), I(2), I(3), T("1view"), T("Enlarge the currenly selected view. <W> will cycle through each view. <CTRL+P> key will toggle between this and three views plus 3d view"), I(580), I(582), I(0), I(30),
    /*  56 */ I(cc::ViewDirectionButton), I(585), I(28), I(4), I(2), I(1), I(1), T("Front"), T("Switch to the Front view"), I(585), I(591), I(0), I(-1),
    /*  57 */ I(cc::ViewDirectionButton), I(589), I(32), I(4), I(2), I(1), I(1), T("Back"), T("Switch to the Back view"), I(585), I(591), I(0), I(-1),
    /*  58 */ I(cc::ViewDirectionButton), I(586), I(36), I(4), I(2), I(1), I(1), T("Left"), T("Switch to the Left view"), I(585), I(591), I(0), I(-1),
    /*  59 */ I(cc::ViewDirectionButton), I(590), I(40), I(4), I(2), I(1), I(1), T("Right"), T("Switch to the Right view"), I(585), I(591), I(0), I(-1),
    /*  60 */ I(cc::ViewDirectionButton), I(587), I(44), I(4), I(2), I(1), I(1), T("Top"), T("Switch to the Top view"), I(585), I(591), I(0), I(-1),
    /*  61 */ I(cc::ViewDirectionButton), I(588), I(52), I(4), I(2), I(1), I(1), T("3d"), T("Switch to the 3d view"), I(585), I(591), I(0), I(-1),
    /*  62 */ I(cc::ViewDirectionButton), I(591), I(48), I(4), I(2), I(1), I(1), T("Bottom"), T("Switch to the Bottom view"), I(585), I(591), I(0), I(-1),
    /*  63 */ I(cc::PictureButton), I(707), I(13), I(2), I(0), I(2), I(4), T("Undo"), T("Undo last operation (movement, color, modify, etc). Some operations cannot be undone! <CTRL+Z> key will also Undo!"), I(169),
    /*  64 */ I(cc::ModifierButton), I(930), I(15), I(2), I(0), I(2), I(1), T("Move"), T("Move the selected object <M>. <LEFT><RIGHT><UP><DOWN> keys will nudge the selected vertexes. Using <SHIFT> will nudge by a greater amount"), I(930), I(932), I(1), I(11),
    /*  65 */ I(cc::ModifierButton), I(931), I(17), I(2), I(0), I(2), I(1), T("Scale"), T("Scale the selected object <S>. Using <SHIFT> will scale all axis uniformly. Using <CTRL> will scale to a smaller extent"), I(930), I(932), I(0), I(12),
    /*  66 */ I(cc::ModifierButton), I(932), I(19), I(2), I(0), I(2), I(1), T("Rotate"), T("Rotate the selected object<R>. <LEFT><RIGHT> keys will rotate by 5 degrees, using <SHIFT> will rotate by 15 degrees, <CMD> 45 degrees"), I(930), I(932), I(0), I(13),
    /*  67 */ I(cc::PickModeButton), I(575), I(22), I(2), I(0), I(2), I(3), T("Vertex"), T("Click and drag (surround) to select vertexes <V>. <SHIFT> drag to add, <CTRL> drag to subtract"), I(575), I(579), I(1), I(7),
    /*  68 */ I(cc::PickModeButton), I(576), I(24), I(2), I(0), I(2), I(3), T("edge"), T("Click and drag (surround) to select lines. <SHIFT> drag to add, <CTRL> drag to subtract"), I(575), I(579), I(0), I(8),
    /*  69 */ I(cc::PickModeButton), I(577), I(26), I(2), I(0), I(2), I(3), T("face"), T("Click and drag (surround) to select faces <F>. <SHIFT> drag to add, <CTRL> drag to subtract"), I(575), I(579), I(0), I(9),
    /*  70 */ I(cc::PickModeButton), I(579), I(28), I(2), I(0), I(2), I(3), T("unique"), T("Click and drag (surround) to select vertexes, this will automatically select any connected faces and vertexes."), I(575), I(579), I(0), I(102),
    /*  71 */ I(cc::PickModeButton), I(578), I(30), I(2), I(0), I(2), I(3), T("Object"), T("Click and drag (surround) to select objects"), I(575), I(579), I(0), I(10),
    /*  72 */ I(cc::VertexNumbersToggle), I(700), I(41), I(2), I(0), I(2), I(3), T("numbers"), T("Show vertex numbers"), I(0), I(37),
    /*  73 */ I(cc::DisplayModeButton), I(702), I(43), I(2), I(0), I(2), I(3), T("Line view"), T("Show Vertexes. If Vertex Bend has been set, any vertex will be shown with a bold edge. Black for little effect, throught to red and yellow for full effect"), I(702), I(704), I(1), I(35),
    /*  74 */ I(cc::DisplayModeButton), I(703), I(45), I(2), I(0), I(2), I(3), T("face view"), T("Show filled in faces"), I(702), I(704), I(0), I(36),
    /*  75 */ I(cc::DisplayModeButton), I(704), I(47), I(2), I(0), I(2), I(3), T("UV"), T("Show texture mapping"), I(702), I(704), I(0), I(71),
    /*  76 */ I(cc::ViewToolButton), I(500), I(33), I(2), I(0), I(2), I(3), T("select"), T("Allows selecting of vertexes, lines, faces, and objects. Selection will toggle on/off, +<CTRL> key will turn off, +<SHIFT> key will turn on"), I(500), I(503), I(1), I(0),
    /*  77 */ I(cc::ViewToolButton), I(501), I(35), I(2), I(0), I(2), I(3), T("hand"), T("Click and hold to drag a view"), I(500), I(503), I(0), I(1),
    /*  78 */ I(cc::ViewToolButton), I(502), I(37), I(2), I(0), I(2), I(3), T("zoom"), T("Click and move to zoom in/out of a view"), I(500), I(503), I(0), I(3),
};

}  // namespace

// The array is a compile-time constant with static storage, so the span stays valid throughout the
// program and takes its length from the array. ControlTable() puts this part first, so in a list
// that starts empty the numbers in the leading comments are the real indexes, 0 to 78, and the
// next part's first control becomes 79. Adding or removing a record here moves all of those. No
// end marker closes the part, and LAYER_VIEWS remains the current layer until the next part sets
// another.
std::span<const TControlValue> ControlTableToolbar() { return kValues; }
