// The click hook's number stage: one switch from the clicked control's
// number to its command, in the order the numbers are listed for the
// program (the numbers are distinct, so the order changes nothing). Each
// case names one command of a control group's file; a number without a
// case has no command. 1136 "Pose" has none on purpose: its click does
// nothing. The page tabs (552..556, 710..716) and the face buttons 421 and
// 422 act on the press, not here.
#include "editor/input/click.h"
#include "editor/input/click_bones.h"
#include "editor/input/click_channels.h"
#include "editor/input/click_colour.h"
#include "editor/input/click_create.h"
#include "editor/input/click_delete.h"
#include "editor/input/click_files.h"
#include "editor/input/click_groups.h"
#include "editor/input/click_material_flags.h"
#include "editor/input/click_members.h"
#include "editor/input/click_mesh_ops.h"
#include "editor/input/click_objects.h"
#include "editor/input/click_storm_plant.h"
#include "editor/input/click_text.h"
#include "editor/input/click_texture_tiles.h"
#include "editor/input/click_timeline.h"
#include "framework/control_ids.h"

namespace cmds {

// Only looks the command up and runs nothing: the result is a function pointer that the caller
// invokes with the core and a Click. Because the Click carries the control, a run of numbers can
// share one command, which subtracts the run's first number to learn which member was hit. Those
// runs must stay consecutive and in order in control_ids.h.
ClickCommand ClickCommandFor(int id) {
  switch (id) {
    // [SECTION] Colour
    case ID_EDITOR_COLOR_DESATURATE: return DesaturateColours;
    // [SECTION] Key-frame animations and poses
    case ID_BONE_ANIM_NEW: return AnimationNew;
    case ID_BONE_ANIM_DUPLICATE: return AnimationDuplicate;
    // Besides marking the object, this drops its TimeLine, so the slot that stays behind holds no
    // keys.
    case ID_BONE_ANIM_DELETE: return DeleteAnimation;
    case ID_BONE_ANIM_VISIBLE: return KeyAddVisible;
    case ID_BONE_ANIM_REMOVE_FROM_FRAME: return KeyRemoveObject;
    case ID_BONE_ANIM_ADDFRAME: return KeyPlace;
    case ID_BONE_ANIM_REMOVE_FRAME: return KeyUnplace;
    case ID_BONE_ANIM_LOOP: return TimelineLoop;
    case ID_BONE_ANIM_RESCALE: return TimelineRescale;
    case ID_BONE_POSE_NEW: return PoseNew;
    case ID_BONE_POSE_DUPLICATE: return PoseDuplicate;
    case ID_BONE_POSE_DELETE: return DeletePose;
    case ID_BONE_POSE_LINK_VISIBLE_RIG: return PoseLinkVisibleRig;
    case ID_BONE_POSE_UNLINK: return PoseUnlink;
    // [SECTION] Animation channel copies
    case ID_LIST_ANIM_COPY: return ChannelCopy;
    // Does nothing until a first copy has made the store. It reads slot 5, which Copy All leaves
    // alone, so a single copied channel survives a later Copy All.
    case ID_LIST_ANIM_PASTE: return ChannelPaste;
    case ID_LIST_ANIM_COPY_ALL: return ChannelCopyAll;
    // Writes slots 0..4 back to the channels of the same number, whichever channel is shown.
    case ID_LIST_ANIM_PASTE_ALL: return ChannelPasteAll;
    // [SECTION] Undo and the skeleton lock
    case ID_VIEWBAR_UNDO: return UndoLast;
    case ID_BONE_RIG_LOCK: return SkeletonLock;
    // [SECTION] Texture tiles
    case ID_TEXTURE_APPLY_TILE: return TileApply;
    case ID_TEXTURE_CLEAR_TILE: return TileClear;
    case ID_TEXTURE_CLEAR_DECAL: return DecalClear;
    case ID_TEXTURE_APPLY_DECAL: return DecalApply;
    // [SECTION] Rig and bones
    case ID_BONE_RIG_DELETE_BONE: return BoneDelete;
    // Takes the first visible object, hides it and stores its slot number in the current bone,
    // replacing the part held before.
    case ID_BONE_PART_ADD_VISIBLE: return BonePartAddVisible;
    // Sets the bone's part to -1; the object that was hung there stays hidden.
    case ID_BONE_PART_REMOVE: return BonePartRemove;
    case ID_BONE_RIG_NEW: return RigNew;
    // Also releases the bone tree and the current bone, so the marked slot keeps no skeleton.
    case ID_BONE_RIG_DELETE_RIG: return DeleteRig;
    // The one add command that works on a rig without bones: it then makes the root, and the other
    // three return without adding anything.
    case ID_BONE_RIG_HUB: return BoneAddHub;
    // Refused unless the current bone is a hub or a leg. Each new bone becomes current, so
    // repeated clicks below a lone "Pelvis" give LUpperLeg2, LLowerLeg3 and LLeg4.
    case ID_BONE_RIG_ADD_LEG_BONE: return BoneAddLeg;
    // Refused unless the current bone is a hub or an arm. Below a hub the bone goes into nxtBone,
    // the slot legs use too, and a bone already there moves down into the new one's nxtBone.
    case ID_BONE_RIG_ADD_ARM_BONE: return BoneAddArm;
    // Accepts a parent of any kind; the parent's name picks the new one, so "Shoulder5" gets a
    // Neck and that Neck gets a Head.
    case ID_BONE_RIG_ADD_SPINE_BONE: return BoneAddSpine;
    // [SECTION] Colour swatches
    case ID_SEL: return SwatchSwap;
    // [SECTION] Animation channels
    case ID_LIST_ANIM_CHANNEL_1:
    case ID_LIST_ANIM_CHANNEL_2:
    case ID_LIST_ANIM_CHANNEL_3:
    case ID_LIST_ANIM_CHANNEL_4:
    // The shown channel is the distance from the first number: 782 - 780 = 2, the third channel.
    case ID_LIST_ANIM_CHANNEL_5: return ChannelChoose;
    case ID_LIST_ANIM_SAWUP:
    case ID_LIST_ANIM_SAWDOWN:
    case ID_LIST_ANIM_TRIANGLE:
    // The wave is stored as 0..3 in the same way, so 752 gives 2. A group's selected member gets
    // it as well as the group.
    case ID_LIST_ANIM_SQUARE: return ChannelWave;
    // Reads the control's bSelected rather than flipping the channel's own flag. At speed 50 the
    // play rate becomes -0.5 when lit and 0.5 when not.
    case ID_LIST_ANIM_REVERSE: return ChannelReverse;
    case ID_LIST_ANIM_OFF:
    case ID_LIST_ANIM_Y_ROT:
    case ID_LIST_ANIM_Z_ROT:
    case ID_LIST_ANIM_X_POS:
    case ID_LIST_ANIM_Y_POS:
    case ID_LIST_ANIM_Z_POS:
    case ID_LIST_ANIM_XSIZE:
    case ID_LIST_ANIM_YSIZE:
    case ID_LIST_ANIM_ZSIZE:
    case ID_LIST_ANIM_XZSIZE:
    case ID_LIST_ANIM_SIZE:
    case ID_LIST_ANIM_COLOR_LIGHT:
    case ID_LIST_ANIM_LIGHT:
    case ID_LIST_ANIM_X_ROT:
    // Fifteen numbers, 760..774, become targets 0..14. The offset itself is stored in the channel,
    // so reordering the numbers would change what a click stores.
    case ID_LIST_ANIM_YZSIZE: return ChannelTarget;
    // [SECTION] UV mapping
    case ID_APPLY_UV: return UVApply;
    case ID_TEXTURE_SPHERE_UV: return UVApplySphere;
    case ID_TEXTURE_APPLY_UV_TURNED: return UVApplyTurned;
    // [SECTION] Material switches
    case ID_TEXTURE_ALPHA_ON: return AlphaOnSwitch;
    case ID_TEXTURE_ISLIGHT: return SelfLightSwitch;
    case ID_TEXTURE_ISFAUX: return FauxLightSwitch;
    case ID_TEXTURE_ISGLASS: return GlassSwitch;
    case ID_TEXTURE_IS2SIDED: return TwoSidedSwitch;
    case ID_TEXTURE_CASTSHADOW: return CastShadowSwitch;
    // [SECTION] Grid presets
    case ID_EDITOR_GRID_2X2:
    case ID_EDITOR_GRID_10X10:
    case ID_EDITOR_GRID_2X1_BOTH_POINTS:
    case ID_EDITOR_GRID_2X2_BOTH_POINTS:
    case ID_EDITOR_GRID_2X3_TOP_POINT:
    // The offset indexes the preset table: 480 - 476 = 4 picks width 2, height 3 and one top
    // point. An offset outside the table is ignored.
    case ID_EDITOR_GRID_3X2_BOTH_POINTS: return GridPreset;
    case ID_EDITOR_GRID_CREATE: return CreateGrid;
    // [SECTION] Files, merges, duplicate, delete
    case ID_SAVE_SAVE_OBJECT: return SaveObject;
    case ID_LOAD_LOAD: return LoadSelected;
    case ID_LIST_OBJECTS_MERGE_VISIBLE: return MergeVisible;
    case ID_LIST_OBJECTS_MERGE_VOXELS_SHADED: return VoxelMergeShaded;
    case ID_LIST_OBJECTS_FRONT_MERGE: return VoxelFrontMerge;
    case ID_LIST_OBJECTS_DUPLICATE: return DuplicateCurrent;
    // With ten objects, deleting slot 7 makes 8 current, and deleting slot 9 falls back to 8.
    case ID_LIST_OBJECTS_DELETE: return DeletePolygon;
    // [SECTION] Text objects
    case ID_LIST_FONT_NEW: return FontNew;
    case ID_LIST_FONT_DUPLICATE: return FontDuplicate;
    case ID_LIST_FONT_DELETE: return DeleteText;
    case ID_LIST_FONT_ADD_VISIBLE_CHAR: return GlyphAddVisible;
    case ID_LIST_FONT_REMOVE_CHAR: return GlyphRemove;
    case ID_LIST_FONT_ADD_VISIBLE_BOLD: return BoldGlyphAddVisible;
    case ID_LIST_FONT_REMOVE_BOLD: return BoldGlyphRemove;
    // [SECTION] Storms and plants
    case ID_LIST_STORM_NEW: return StormNew;
    case ID_LIST_STORM_DUPLICATE: return StormDuplicate;
    case ID_LIST_STORM_DELETE: return DeleteStorm;
    case ID_LIST_STORM_ADD: return StormAdditiveSwitch;
    case ID_LIST_STORM_FACING: return StormFacingSwitch;
    case ID_LIST_STORM_FLAT: return StormFlatSwitch;
    case ID_LIST_PLANT_NEW: return PlantNew;
    case ID_LIST_PLANT_ADD_VISIBLE: return PlantPartAddVisible;
    case ID_LIST_PLANT_REMOVE: return PlantPartRemove;
    // [SECTION] Groups and their members
    case ID_LIST_GROUPS_NEW: return GroupNew;
    case ID_LIST_GROUPS_DUPLICATE_GROUP: return GroupDuplicate;
    // Marks the group's own object only; its member slots are left as they are.
    case ID_LIST_GROUPS_DELETE: return DeleteGroup;
    case ID_LIST_GROUPS_ADD_VISIBLE: return GroupAddVisible;
    case ID_LIST_GROUPS_DUPLICATE_MEMBER: return MemberDuplicate;
    case ID_LIST_GROUPS_REMOVE: return MemberRemove;
    case ID_LIST_GROUPS_COPY: return MemberTransformsCopy;
    case ID_LIST_GROUPS_PASTE: return MemberTransformsPaste;
    // [SECTION] Mesh operations and the primitive panel's creations
    case ID_EDITOR_CSUBDIVIDE: return SubdivideCentre;
    case ID_SWAPFACE: return SwapFaceEdge;
    case ID_EDITOR_H_MIRROR: return MirrorAcross;
    case ID_EDITOR_SUBDIVIDE: return SubdivideEdges;
    case ID_EDITOR_TDUPLICATE: return DuplicateFacesApart;
    case ID_DUPLICATE: return DuplicateFaces;
    case ID_EDITOR_V_MIRROR: return MirrorUpDown;
    // The same command as ID_EDITOR_SUBDIVIDE above, reached from a second number.
    case ID_EDITOR_LINEDIVIDE: return SubdivideEdges;
    case ID_INVERT_VERTEX_SELECTION: return InvertSelection;
    case ID_INVERT_FACE_NORMALS: return InvertNormals;
    case ID_EDITOR_BEND_SELECTION: return BendSelection;
    case ID_CLOSE: return CloseFan;
    case ID_EDITOR_EXTRUDE1:
    case ID_EDITOR_EXTRUDE2:
    case ID_EDITOR_EXTRUDE3:
    case ID_EDITOR_EXTRUDE4:
    // All five numbers reach one command, which is handed the clicked control in its Click.
    case ID_EDITOR_EXTRUDE5: return Extrude;
    case ID_EDITOR_CLOSE2: return CloseToCentre;
    case ID_EDITOR_PRIM_CREATE: return CreateShape;
    case ID_EDITOR_CUSTOM_CREATE: return CreateCustom;
    case ID_EDITOR_VERTEX_CREATE:
    // The command ignores which number was hit and acts by the vertex page's tool alone.
    case ID_LIST_SCROLL: return CreateVertexPage;
    case ID_EDITOR_EXTRAS_QUOR:
    case ID_EDITOR_EXTRAS_LIGHT:
    // Stores 0..2 in ExtrasPrimitive, so 941 gives 1; nothing is built until
    // ID_EDITOR_EXTRAS_CREATE.
    case ID_EDITOR_EXTRAS_WIND: return ExtrasChoose;
    case ID_EDITOR_EXTRAS_CREATE: return CreateExtras;
    // Null means the number has no command, so the caller must test the pointer before calling it.
    default: return nullptr;
  }
}

}  // namespace cmds
