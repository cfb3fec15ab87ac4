// Control kinds and layer masks.
//
// A control's kind is held twice: `nDrawType` picks its painter and `nType`
// its behaviour. The control table writes one code per record and the reader
// derives both (several editor kinds end up drawn as picture buttons or
// behaving as push buttons, toggles or radio members). Kinds below 100000
// belong to the framework; 100000 and up are the editor's own, painted by
// `MCustomDraw` and handled by the editor's input hooks.
//
// Layer masks: a control is drawn and hit only while its `bShown` mask shares
// a bit with its page's `PageLayer` entry.
#pragma once

namespace ControlCodes {
enum : int {
  // [SECTION] Framework kinds
  Label = 0,
  PushButton = 1,
  Toggle = 4,
  RadioMember = 5,
  FileList = 7,
  ParentFolderButton = 8,
  PathBar = 9,
  PlacesList = 10,
  AddFavoriteButton = 11,
  RemoveFavoriteButton = 12,
  FileNameLine = 13,
  FileSizeLine = 15,
  MainPageButton = 17,
  SubPageTab = 18,
  MainPageTab = 19,
  PromptLine = 25,      // never takes the page's keyboard focus
  LevelMeter = 29,
  UndrawnFader = 31,    // read with a range like a fader; nothing paints it
  FilePreview = 42,
  PreviewReflection = 43,
  GLView = 48,
  TextField = 49,
  FolderSlot = 70,      // painting it makes browser slot nID the current one
  GroupStart = 71,
  GroupEnd = 72,
  CustomInit = 100000,  // behaviour kind that runs MCustomInit when added

  // [SECTION] Editor kinds
  View2D = 100100,
  ViewRulerTop = 100101,
  ViewCorner = 100102,
  ViewRulerLeft = 100103,  // also the scroll strip beside an object list
  ModifierButton = 100104,
  SpareRadio = 100105,        // no control has it; read as a radio member
  SpareRedrawRadio = 100106,  // no control has it; a press only repaints
  PrimitiveShapeButton = 100107,
  PrimitiveBodyButton = 100108,
  CreationModeButton = 100109,
  PickModeButton = 100110,
  PictureButton = 100111,  // Undo, frame add and remove; also the draw kind of plain buttons
  ColorBlock = 100112,
  ColorSwatch = 100113,
  RedBar = 100114,
  GreenBar = 100115,
  BlueBar = 100116,
  LightnessBar = 100117,
  AlphaBar = 100118,
  ColorPasteButton = 100119,
  ColorSpreadButton = 100120,
  ViewLayoutButton = 100121,  // also the draw kind of picture push buttons and toggles
  PageButton = 100122,
  SpareToggle = 100123,       // no control has it; read as a toggle
  DisplayModeButton = 100124,
  VertexNumbersToggle = 100125,
  ToolbarBackground = 100126,
  SidePanelBackground = 100127,
  ViewToolButton = 100128,
  VertexColorSum = 100129,
  ColorAssignButton = 100130,
  ViewDirectionButton = 100131,
  LayerMarker = 100132,  // table marker: the layer mask of the records that follow
  ObjectList = 100133,
  ProjectionButton = 100134,
  AxisToggle = 100135,
  PicturePushButton = 100136,
  OperatorRadio = 100137,     // no control has it; a press picks the operator nID - 520
  HorizontalFader = 100138,
  TopStyleButton = 100139,
  BottomStyleButton = 100140,
  ModifyLightnessBar = 100141,
  ModifyButton = 100142,
  SavePageButton = 100143,  // also the draw kind of picture buttons
  SpareInertRadio = 100144,   // no control has it; a press does nothing of its own
  GroupToolButton = 100145,
  ListSubPanelButton = 100146,
  VertexCount = 100147,
  FaceCount = 100148,
  ColorCount = 100149,
  ColorList = 100150,
  GridSizeButton = 100151,
  ModifierPanelRadio = 100152,  // no control has it; a press shows the modifier panel
  LightsToggle = 100153,
  OutlineToggle = 100154,
  GridToggle = 100155,
  BackgroundToggle = 100156,
  View3dToolToggle = 100157,
  TintAmountBar = 100158,
  TintButton = 100159,
  SaturationBar = 100160,
  FaceFadeToggle = 100161,
  RandomColorButton = 100162,
  SpareColorUndoButton = 100163,   // no control has it; a press takes the colour undo
  SpareColorUndoButton2 = 100164,  // likewise
  SelfLightToggle = 100165,
  FauxLightToggle = 100166,
  GlassToggle = 100167,
  CastShadowToggle = 100170,
  WaveButton = 100171,
  ReverseToggle = 100172,
  TextRadioButton = 100173,
  SpareBackground = 100174,   // no control has it; never takes the focus
  FooterBackground = 100175,
  AnimRunToggle = 100176,
  TextureMap = 100177,
  MainTilePreview = 100178,   // texture tile A
  DecalTilePreview = 100179,  // texture tile B
  UVTextureGrid = 100186,
  VertexCloudButton = 100188,
  TwoSidedToggle = 100189,
  DeferredShadowToggle = 100190,
  ExtraObjectButton = 100191,
  MaterialTypeName = 100192,
  MaterialDataLabel1 = 100193,
  MaterialDataLabel2 = 100194,
  MaterialDataLabel3 = 100195,
  ObjectListToggle = 100196,
  MaterialPreview = 100197,
  HueBlock = 100198,
  MaterialBrowser = 100199,
  EyeBox = 100200,
  MaterialDataLabel4 = 100201,
  PlantPartButton = 100202,
  PlantPartLabel = 100203,
  PlantHeightSizeRadio = 100204,  // no control has it; a plant part's height size kind
  PlantWidthSizeRadio = 100205,   // no control has it; a plant part's width size kind
  PlantProfile = 100206,
  BonePushButton = 100207,
  BoneMap = 100208,
  BoneReferenceButton = 100209,
  BoneTransformButton = 100210,
  SkeletonLockToggle = 100211,
  LevelOfDetailToggle = 100212,
  BrowserDetailsBackground = 100213,
  IdentityText = 100214,
  CurrentObjectNumber = 100215,
  StormEditor = 100216,
  StormParticleAPreview = 100217,
  StormParticleBPreview = 100218,
  StormCurveStrip = 100219,
  StormColorStrip = 100220,
  FontCharacterGrid = 100221,
  GlyphObjectName = 100222,
  BoldGlyphObjectName = 100223,
  VoxelReferencesToggle = 100224,
  RigModeButton = 100225,
  FrameStrip = 100226,
  Timeline = 100227,
  LoopToggle = 100228,
  FrameDisplay = 100229,
  RescaleToggle = 100230,
  PoseMap = 100231,
  VoxelColorGrabButton = 100232,

  // [SECTION] Table markers that are not control kinds
  VisibilityMarker = 50,  // following value 0 sends the controls read next 500 columns left
  EndMarker = -100,
};
}  // namespace ControlCodes

// Layer masks of the editor's panels (bits of `bShown` and `PageLayer`).
enum : int {
  LAYER_VIEWS = 1,
  LAYER_EDITOR = 2,
  LAYER_LIST = 4,
  LAYER_LOAD = 8,
  LAYER_SAVE = 16,
  LAYER_TEXTURE = 32,
  LAYER_BONE = 128,
  LAYER_TOOLBAR = 256,
};
