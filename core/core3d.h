// T3dCore: the editor core of the application object (T3dData < T3dCore <
// T3dEditor). It holds the editor's whole tool state as plain fields, and the
// editing operations as methods that wrap the free functions of core/ and
// model/ (one call each, passing the fields they read).
//
// [SECTION] Start-up order
//   EditorUnitsStartup builds the store and the six built-in objects; the
//   application object is made (every field below takes its start value);
//   the settings loader calls InitColors before it reads the colour groups;
//   the control list is read and laid out; InitData runs.
//
// [SECTION] Methods (file that defines them)
//   InitColors, InitData                         core_state.cpp
//   ReloadMaterials, GetLCol                     color_picker.cpp
//   GetGrid                                      grid.cpp
//   GetVertexWeight                              soft_selection.cpp
//   ModMove, ModScale, ModRotate, ModModify      drag_modifiers.cpp
//   ObjectApplyUV ... ObjectApplyUVFlipY         uv_projection.cpp
//   ObjectMirror                                 mirror.cpp
//   ShowAnimationUI, SetPrimitiveUI, RedrawAnimControl,
//   ResetGroupModifier, SetCustomGrid            panel_pages.cpp
//   GetNextBoneRef ... DrawBoneLink              bone_panel.cpp
//   GetFirstModel, ObjectLoad ... ObjectSave     model_files.cpp
//   CreateVertexes ... CreateMidBottomFaces2     primitive_rings.cpp
//   CreatePrimitive                              primitive_catalogue.cpp
//   CreateCustomPrimitive, GetBulge              custom_primitive.cpp
//   CreateGridPrimitive                          grid_primitive.cpp
//   CreateExtrasPrimitive                        extra_objects.cpp
//   ObjectFontDuplicate, ObjectStormDuplicate,
//   ObjectDuplicate                              object_duplicate.cpp
//   ObjectMinimize                               vertex_weld.cpp
//   ObjectCopy, ObjectMerge                      face_copy.cpp
//   ObjectSubDivideCenter                        subdivide_centre.cpp
//   ObjectSubDivideLineFace                      subdivide_face_split.cpp
//   CreateCloudModifier                          vertex_page_creations.cpp
//   VisibleVoxels ... ObjectVoxelMove            voxel_cells.cpp
//   VoxelColorAssign ... VoxelColorTint          voxel_colour_tools.cpp
//   ObjectVertexExtrude                          extrude_ring.cpp
//   CheckLine, ObjectLineExtrude                 extrude_outline.cpp
//   ObjectVertexClose                            close_fan.cpp
//   ObjectVertexClose2                           close_centre.cpp
//   ObjectSubDivideLine                          subdivide_edges.cpp
//   GetMidVertex2, GetMidVertex3, GetMinVertex2, GetMinVertex3  mid_vertex.cpp
//   ObjectCopyParams                             object_copy_params.cpp
//   ObjectMergeVisible                           merge_visible.cpp
//   ObjectSwapFaceEdge                           face_edge_swap.cpp
//   ObjectVertexInvert, ObjectVertexBend, ObjectNormalInvert  selection_tools.cpp
//   VoxelMergeVisible, VoxelFrontMergeVisible    voxel_merge.cpp
//   GetFirstVisibleModel ... GetFirstVisibleObjectType, TriangleHit,
//   MouseToGL, VertexHit, VertexBoxHit           model_queries.cpp
//
// Every operation on the current object goes through LiveModel: for -1, an
// empty slot or a deleted object it does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/drag_modifiers.h"
#include "core/hand_change.h"
#include "core/view_drag.h"
#include "core/material.h"
#include "core/view_state.h"
#include "framework/color.h"
#include "framework/control_table_reader.h"
#include "framework/load_cursor.h"
#include "model/bone.h"
#include "model/kind_records.h"
#include "model/load_save_commands.h"
#include "model/records.h"

struct RingHeights;

class T3dCore : public T3dData {
 public:
  static constexpr int ObjectListLine = 17;  // object list row height, pixels
  static constexpr int kColorGroups = 7;      // colour groups of the picker
  static constexpr int kGroupColors = 63;     // 7 rows of 9 per group
  static constexpr int kMaterialFolders = 4;  // material browser folders
  static constexpr int kMaterialSlots = 64;   // slots per folder; 0..59 used

  // [SECTION] View state
  int CurrentView = 101;           // active view: 101 front, 102 top, 103 left, 104 3D, 105..107 back, bottom, right
  int ShowBack = 0, ShowBottom = 0, ShowRight = 0;  // the front, top, left controls show the back, bottom, right view
  int CurrentDisplayView = 0;      // layout: 0 four views, 1 one enlarged, 2 one large plus three small
  TTransform nTop, nLeft, nFront;  // scale and pan of the top, left and front views (and their mirrors)
  TTransform nTrans;               // transform of the 2D view being drawn or dragged
  TTransform nModTrans, nModRotTrans;  // nFullxy and nFullrot as a press in the 3D view found them
  int MagnifyStartCtrl = 0;        // list index of the control under a trackpad gesture at its start
  float MagnifyStart = 0;          // that view's scale at the gesture's start
  float RulerXStart = 0, RulerYStart = 0;  // the view's two pans at the gesture's start
  float RulerX = 0, RulerY = 0;    // swipe amount since the start; wheel counter at the start
  int PanBaseCtrl = -1;            // list index of the 2D view the four above are the base of; -1 none (ended)
  float RulerXPos = 0, RulerYPos = 0;  // pans the swipe and wheel handlers write into the view
  int backgroundDark = 0;          // 1: 2D views on the dark background
  float thumbx = 0, thumby = 0, thumbrotx = 0, thumbroty = 0, thumbscale = 0;  // 3D camera at the last redraw; unread

  // [SECTION] Current model
  int CurrentModel = 5;               // object every operation works on, -1 none
  std::string CurrentModelFileName;   // full path of the last loaded model file
  int CurrentList = 0;                // list page tab: -1 particles, 0 objects, 1 groups, 2 animation, 3 plant, 4 info, 5 fonts

  // [SECTION] Tools and modifiers
  int CurrentSelector = 0;          // view tool: 0 select, 1 hand, 2 zoom, 3 rotate; +16 with the command key
  ViewDrag Drag;                    // the press in a view and its drag, from the press to the release
  HandChanges HandKeys;             // the keys that last turned the temporary hand on or off
  int CurrentModifier = 0;          // drag modifier: 0 move, 1 scale, 2 rotate, 3 shear, 4/5 squash, 6 noise, 7 bend, 8 twist, 9 pinch, 10 pivot
  int CurrentModifierSet = 1;       // unread
  TVertex ModifierAxis{1, 1, 1};    // per axis: 2.0 grabbed by the drag modifiers, 1.0 not
  int CurrentStartModifier = -1;    // what the press drives: -1 none, -2 view or 3D press, else the modifier
  int AxisFront = 0, AxisLeft = 0, AxisTop = 0;  // gizmo handle bits under the pointer per view
  int PrevAxis = 0;                 // handle bits at the previous pointer move
  int UseObjectAxis = 0, MoveObjectAxis = 0;  // 1: turn about the pivot; 1: the pivot modifier moves it
  TVertex CurrentAxisMid;           // centre the drag modifiers act about
  TVertex ModifierStart, ModifierPos;  // nothing writes or reads them
  int RotateStart = 0, RotateEnd = 360;  // arc of the rotate modifier, degrees
  TVertexCol SelectStart, SelectEnd;  // corners of the selection marquee
  int CurrentOperator = 0;          // written by the press handler; unread

  // [SECTION] Primitive tools
  int createVertexFace = -1;        // vertex page: 0 add a vertex by click, 1 a face from three vertices, -1 neither
  int ExtrasPrimitive = 0;          // extras page: 0 reference figure, 1 light, 2 wind
  int CurrentCloudModifier = 6;     // vertex page tool
  int CurrentShape = 1;             // primitive outline (PrimitiveShape)
  int CurrentHeight = 0;            // primitive body (PrimitiveBody)
  int CurrentSize = 0;              // primitive panel page: 0 shapes, 1 custom, 2 grid, 3 vertex, 4 extras
  float PrimitiveHeight = 0, PrimitiveMidHeight = 0, PrimitiveBottomHeight = 0;  // ring heights of the builders
  int CustomPrimitive = 0;          // 1 while the 2D views preview the custom primitive

  // [SECTION] Custom primitive and grid
  int CustomSides = 4;              // sides of the custom primitive
  int CustomHeight = 0;             // extra rings
  int CustomTaper = 0, CustomBulge = 0;  // taper and bulge amounts
  int CustomStar = 10;              // star factor; 10 no star
  int CustomTop = 0, CustomBottom = 0;  // caps: 0 none, 1 flat, 2 point
  int CustomGrid = 0;               // 1 while the 2D views preview the grid primitive
  int CustomGridWidth = 4, CustomGridHeight = 4;  // grid cells across and down
  int CustomGridTop = 0, CustomGridBottom = 0, CustomGridLeft = 0, CustomGridRight = 0;  // border rows, columns
  int GridTop = 0, GridBottom = 0, GridLeft = 0, GridRight = 0;  // clamped borders of the grid preview

  // [SECTION] Colour picker
  TRGBALColor ColRGB;               // picked colour; l the lightness, 255 neutral
  TRGBALColor ColLRGB;              // picked colour after lightness, as shown (GetLCol)
  std::array<TRGBALColor, 2> ColSRGB;  // the material's first and second colour
  int ColorSelector = 0;            // which of the two is being edited
  int ColorTint = 128;              // tint amount
  int ColType = 0;                  // colour tool: 0 lightness controls, 1 colour spread controls
  int ColGroup = 0;                 // colour group shown, 0..6
  std::array<std::array<TRGBALColor, kGroupColors>, kColorGroups> ColorGroup;  // user colours; settings fill them
  TRGBALColor ColorCopy;            // the copied user colour (black after InitColors)
  int ColXPos = 0, ColYPos = 0;     // selected cell of the colour group
  int CurrentColor = -1, CurrentStartColor = -1;  // user-colour position and spread start, -1 none
  int CurrentColorGroup = -1;       // group CurrentColor was picked in (set with it), -1 none; the
                                    // swatch writes the picked colour back only into that group
  int CurrentStartColorGroup = -1;  // group CurrentStartColor was marked in, -1 none; the spread
                                    // runs only with both marks in the group shown
  int GotVertexColor = 0;           // 1 when the last marquee or pick left something selected
  TRGBAColor ColVertexRGBA;         // mean colour of that selection
  int ColModify = 128;              // amount of the colour-modify commands

  // [SECTION] Materials
  int materialBrowserFolder = 0;    // material browser folder shown, 0..3
  int materialBrowserPos = 0;       // selected slot of the material browser
  std::array<std::array<std::shared_ptr<TMaterial>, kMaterialSlots>, kMaterialFolders> materialBrowserSlot;  // null: empty
  std::array<std::array<int, kMaterialSlots>, kMaterialFolders> materialBrowserActive{};  // 1 where a slot holds one
  int materialBrowserStart = 0, oldmaterialBrowserStart = 0;  // first row shown; its value when a scroll drag began
  TMaterial materialStore;          // copy buffer of the material page
  TMaterial currentMaterial;        // the material being edited; ReloadMaterials applies it
  int materialBroswer = 1;          // 1: the material page shows material controls, 0 texture controls
  int materialObjectList = 0;       // 1: the object list replaces the material browser

  // [SECTION] Texture and UV
  std::string TextureMap, TextureDir;  // file name and folder of the texture atlas
  int TextureTileWidth = 1, TextureTileHeight = 1;    // main tile size, atlas cells
  int TextureTile2Width = 1, TextureTile2Height = 1;  // decal tile size, atlas cells
  int TextureMapX2 = 99, TextureMapY2 = 99;  // atlas cell of the decal tile; 99 none
  int TextureAB = 0;                // a click into the atlas sets 0 the main, 1 the decal tile
  std::string HueImageFile, UVImageFile;  // unused
  int UVXStart = 1, UVYStart = 1;   // UV window start, tenths of the texture counted from 1
  int UVXEnd = 11, UVYEnd = 11;     // UV window end, likewise
  int copyimage1x = 0, copyimage1y = 0, copyimage1width = 0, copyimage1height = 0;  // clipboard, first rectangle
  int copyimage2x = 99, copyimage2y = 99;  // clipboard, second rectangle's position
  int copyimage2width = 0, copyimage2height = 0;  // clipboard, second rectangle's size

  // [SECTION] Animation and rig
  int AnimationPage = 0;            // bone page sub-page: 0 rig, 1 skin, 2 pose, 3 animate, 4 blend
  int MainSectionPage = 2;          // main page: 0 load, 1 save, 2 editor, 3 list, 4 bone, 5 texture
  int TimeLinePlayhead = 1000;      // playhead on the timeline, ms
  float TimelineSpeed = 1.0f;       // playback speed factor
  int TimeLineStore = 0;            // clock at the previous playback tick, ms
  int currentTimelineFrame = 0;     // selected key of the timeline
  int TimelineScale = 0;            // zoom of the timeline display
  int PreviousRig = -1, PreviousPose = -1, PreviousAnimation = -1;  // last rig, pose, animation shown on the bone page
  int PreviousBlend = -1;           // unread
  int currentAnimControl = 0;       // animation channel shown, 0..4
  int BoneEditing = 0;              // 1: presses and drags on a rig in the 2D views run the bone tools
  std::shared_ptr<TBoneEdit> BoneEditMap;  // bone panel press state; null until a rig command makes it
  int gBoneRef = 0;                 // number for the next bone (GetNextBoneRef)
  int treeEdit = 0;                 // plant part edited on the plant page

  // [SECTION] Particle storm page
  int StormMode = 0;                // 0 particle A, 1 B, 2 colour, 3 A/B mix, 4 scale, 5 rotation, -21 alpha
  int StormLife = 100, StormLifeRandom = 0;  // written by the handlers, unread
  int StormParticleA = 0, StormParticleB = 1, StormMix = 2;  // particle pictures and mix
  float StormRangeMin = 0, StormRangeMax = 1.0f;  // range of the property shown
  float StormMin = 50, StormMax = 99, StormTime = 100;  // curve values of the property shown
  int StormColSelect = 0;           // colour stop chosen
  int StormColPrevY = 0;            // 1 while the pointer is over the lower part of the colour control

  // [SECTION] Font guides (steps of 0.1 units)
  int ShowFontGrid = 0;             // 1 draws the guide lines of the text-object editor
  int fontAscender = 20, fontCapsline = 5, fontDescender = 15, fontXHeight = 40;  // guide heights
  int fontCrossline1 = 10, fontCrossline2 = 15, fontCharWidth = 20;  // cross lines and character width

  // [SECTION] Object list
  int ShowVoxelsInList = 1;         // the list shows voxel objects
  int ObjectListSelect = -1;        // clicked row waiting for the list drawing, -1 none
  int ObjectListYPos = -1;          // y of the current object's row, -1 not drawn
  int ObjectListOffset = 0;         // first row shown
  int ObjectListEnd = -1;           // end of the last list drawing, rows
  int ObjectListPrevDragPos = 0;    // pointer y at the previous list drag step
  int ObjectListOpen = 0;           // 1: the pending click opens or closes the row
  int ObjectListEye = -1;           // row whose visibility the next drawing toggles, -1 none
  int PrevListCheck = 711;          // written by the press handler; unread

  // [SECTION] Copy buffers of the animation-channel and group-member commands
  int oldObjectListOffset = 0;          // ObjectListOffset when a list-strip drag began
  std::array<TAnimRef, 6> storeAnim;    // copied animation channels; null until the first copy
  TVertex storeScale, storeRotate, storeBRotate, storeMove;  // a group member's copied transforms

  // [SECTION] Pointers, in the order the start-up loads them
  TLoadCursor ZoomCursor, AddCursor, MinusCursor;  // hot spot (2, 2)
  TLoadCursor CrossCursor, CrossAddCursor, CrossMinusCursor;  // hot spot (8, 8)
  TLoadCursor RotateCursor, RotateCursor2, RotateCursor3;  // hot spot (15, 15)

  // [SECTION] Reference images
  TBlueprint BlueprintFront, BlueprintTop, BlueprintSide;  // transforms given by InitData

  // [SECTION] Model files
  ModelFileCommands ModelFiles;     // the load and save commands; the wrappers below sync it

  // [SECTION] Start-up, materials and the colour picker
  int InitColors();
  int InitData();
  int ReloadMaterials();
  int GetLCol();

  // [SECTION] Views' grid
  float GetGrid(const TMControl& control, float scale) const;

  // [SECTION] Soft selection and drag modifiers
  int GetVertexWeight(int index);
  int ModMove(int x, int y, int view, const TMControl& control, int mode);
  int ModScale(int x, int y, int view, const TMControl& control, float step, int uniform);
  int ModRotate(int x, int y, int view, const TMControl& control, int mode, float strength);
  int ModModify(int x, int y, int view, const TMControl& control, int mode, float strength);

  // [SECTION] UV projection and mirror
  int ObjectApplyUV(int model, int view);
  int ObjectApplyUVMinus(int model, int view);
  int ObjectApplyUVSphere(int model, int view);
  int ObjectApplyUVPlus(int model, int view);
  int ObjectApplyUVRotate(int model, int view);
  int ObjectApplyUVFlipY(int model, int view);
  int ObjectMirror(int model, int view, int vertical);

  // [SECTION] Tool panel pages
  int ShowAnimationUI(int page);
  int SetPrimitiveUI(int page);
  int RedrawAnimControl();
  int ResetGroupModifier();
  int SetCustomGrid(int width, int height, int top, int bottom, int left, int right);

  // [SECTION] Bone panel
  int GetNextBoneRef(const TBoneRef& bone);
  TBoneRef GetLastHub(const TBoneRef& bone);
  TBoneRef GetBoneFromRef(const TBoneRef& bone, int ref);
  int GetBoneHit(const TBoneRef& bone, float x, float y);
  int DrawBone(const TBoneRef& bone, int ref, const TMControl& ctl, float sx, float sy);
  int DrawBoneLink(const TBoneRef& bone, const TMControl& ctl, float sx, float sy);

  // [SECTION] Model files
  int GetFirstModel();
  int ObjectVOXLoad(const std::string& name);
  int ObjectFBXLoad(const std::string& name);
  int ObjectOBJLoad(const std::string& name);
  int ObjectB3dLoad(const std::string& name);
  int ObjectMy3dLoad(const std::string& name);
  int ObjectLoad(const std::string& name);
  // 1 when the model file was written (see ModelFileCommands::ObjectSave).
  int ObjectSave(int slot, const std::string& name, int control);

  // [SECTION] Primitive builders: rings and fans into the object being built
  int CreateVertexes(int n, float a0, float y, float r0, float r1, float r2, float r3, int skew);
  int CreateBottomVertexes(int n, float a0, float r0, float r1, float r2, float r3, int skew);
  int CreateMidVertexes(int n, float a0, float r0, float r1, float r2, float r3, int skew);
  int CreateMidBottomVertexes(int n, float a0, float r0, float r1, float r2, float r3, int skew);
  int SetPrimitiveHeight(float height);
  int SetMidHeight(float height);
  int SetBottomHeight(float height);
  int CreateFaces(int count, int start);
  int CreateFaces2(int count, int start);
  int CreateSideFaces(int count, int start);
  int CreateMidFaces(int count, int start, int centre);
  int CreateMidFaces2(int count, int start, int centre);
  int CreateMidBottomFaces(int count, int start, int centre);
  int CreateMidBottomFaces2(int count, int start, int centre);

  // [SECTION] Primitive panel: new objects, made current
  int CreatePrimitive();
  int CreateCustomPrimitive();
  float GetBulge(int row, float half, float radius);
  int CreateGridPrimitive(const TMControl& control);
  int CreateExtrasPrimitive();
  int CreateCloudModifier();

  // [SECTION] Derived objects: copies of a whole object or of its chosen
  // faces, and the face subdivisions; each builds a new object from `model`
  // and makes it current. The weld changes `model` in place. All return 0.
  int ObjectFontDuplicate(int model);
  int ObjectStormDuplicate(int model);
  int ObjectDuplicate(int model);
  int ObjectMinimize(int model);
  int ObjectCopy(int model, const std::string& suffix);
  int ObjectMerge(int model, int selectedOnly, int withVisible, const std::string& suffix);
  int ObjectSubDivideCenter(int model);
  int ObjectSubDivideLineFace(int model);

  // [SECTION] Voxel cells and colours (cells as floats holding whole numbers)
  int VisibleVoxels();
  int GetVoxelColor(float x, float y, float z);
  int RemoveVoxel(float x, float y, float z);
  int CreateNewVoxel(float x, float y, float z, int r, int g, int b, int a);
  int ObjectVoxelMove(int dx, int dy, int dz);
  int VoxelColorAssign();
  int VoxelColorRandom(int amount);
  int VoxelColorModify(int amount);
  int VoxelColorDesaturate();
  int VoxelColorTint(float r, float g, float b, int strength);

  // [SECTION] Mesh operations. The extrudes, closes and the subdivision build a
  // new object from the selection of `model` and make it current; they and
  // ObjectCopyParams return 0.
  int ObjectVertexExtrude(int model, int layers);
  int CheckLine(int model, int a, int b);
  int ObjectLineExtrude(int model, int layers);
  int ObjectVertexClose(int model);
  int ObjectVertexClose2(int model);
  int ObjectSubDivideLine(int model);
  int ObjectCopyParams(int source, int target);
  TVertex GetMidVertex2(float x1, float y1, float z1, float x2, float y2, float z2);
  TVertex GetMidVertex3(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3);
  float GetMinVertex2(float a, float b);
  float GetMinVertex3(float a, float b, float c);

  // [SECTION] Merges, in-place mesh tools and voxel merges. The merges build a
  // new object and make it current; the tools change `model` in place (the
  // winding flip every selected face of the scene). All return 0.
  int ObjectMergeVisible(int model);
  int ObjectSwapFaceEdge(int model);
  int ObjectVertexInvert(int model);
  int ObjectVertexBend(int model, int mode, float amount);  // mode 0 set, 1 add, 2 remove, 3 clear
  int ObjectNormalInvert(int model);                        // model is not used
  int VoxelMergeVisible(int shade);                         // shade 0 none, -25 darker crowded corners
  int VoxelFrontMergeVisible();

  // [SECTION] Model queries and picking
  int GetFirstVisibleModel();                // another visible polygon object, -1 none
  int GetFirstVisibleObject();               // likewise for polygon objects, groups and plants
  int GetFirstVisibleObjectType(int kind);   // likewise for one kind
  // -1 nothing, -2/-3/-4 the x/y/z handle, else the picked face of the
  // current object (face_pick.h); clears its face flags unless add or subtract.
  int TriangleHit(int x, int y, int add, int subtract, float panX, float panY, float rotX, float rotY, float zoom,
                  TVertex axis, int showAxis, TVertex centre);
  int MouseToGL(int x, int y);               // 1 and MGLx.. set over something drawn, 0 over the background
  int VertexHit(float px, float py, float pz, float cx, float cy, float cz, float size);  // strictly inside the cube
  int VertexBoxHit(int x, int y, int unused);  // MouseToGL, then 0

  // [SECTION] Defined by the views (editor/views/); core/ never calls them.
  int DrawObjectList(const TMControl& control);   // object_list.cpp: draw the list, apply its clicks
  int DrawEye(int x, int y, int on, int faceRow);  // list_glyphs.cpp: the list's row glyphs
  int DrawLink(int x, int y, int size, int code);
  int DrawFace(int x, int y);
  int DrawVertex(int x, int y);

 private:
  ModifierDrag DragNow() const;                                // the drag fields as the deformers' input
  float ViewZoom(int view, const TTransform& threeD) const;    // a view's zoom; threeD's for the 3D view
  RingHeights Heights();                                       // the three ring heights, by reference
  int WithModelFiles(const std::function<int32_t(ModelFileCommands&)>& command);  // browser folders in and out
};
