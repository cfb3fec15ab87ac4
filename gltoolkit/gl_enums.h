// The OpenGL numbers the toolkit and the renderer pass through the GL call
// layer (gl_api.h). They carry GL's own values, so the real backend hands
// them on unchanged and a recorded stream shows what GL would have been
// told; code above the toolkit never includes a GL header. The real backend
// checks every value against GL's at compile time.
#pragma once

#include <cstdint>

namespace gltk {

using GLEnum = uint32_t;

// ---- Primitives (Begin) ----------------------------------------------------
constexpr GLEnum kPoints = 0x0000;
constexpr GLEnum kLines = 0x0001;
constexpr GLEnum kLineLoop = 0x0002;
constexpr GLEnum kLineStrip = 0x0003;
constexpr GLEnum kTriangles = 0x0004;
constexpr GLEnum kTriangleStrip = 0x0005;
constexpr GLEnum kTriangleFan = 0x0006;
constexpr GLEnum kQuads = 0x0007;
constexpr GLEnum kPolygon = 0x0009;

// ---- Capabilities (Enable, Disable, IsEnabled) -------------------------------
constexpr GLEnum kCullFace = 0x0B44;
constexpr GLEnum kLighting = 0x0B50;
constexpr GLEnum kDepthTest = 0x0B71;
constexpr GLEnum kAlphaTest = 0x0BC0;
constexpr GLEnum kBlend = 0x0BE2;
constexpr GLEnum kScissorTest = 0x0C11;
constexpr GLEnum kTexture2D = 0x0DE1;
constexpr GLEnum kNormalize = 0x0BA1;

// ---- Blend factors, faces, comparisons ----------------------------------------
constexpr GLEnum kZero = 0;
constexpr GLEnum kOne = 1;
constexpr GLEnum kSrcColor = 0x0300;
constexpr GLEnum kOneMinusSrcColor = 0x0301;
constexpr GLEnum kSrcAlpha = 0x0302;
constexpr GLEnum kOneMinusSrcAlpha = 0x0303;
constexpr GLEnum kDstAlpha = 0x0304;
constexpr GLEnum kOneMinusDstAlpha = 0x0305;
constexpr GLEnum kDstColor = 0x0306;
constexpr GLEnum kOneMinusDstColor = 0x0307;
constexpr GLEnum kFront = 0x0404;
constexpr GLEnum kBack = 0x0405;
constexpr GLEnum kFrontAndBack = 0x0408;
constexpr GLEnum kNever = 0x0200;
constexpr GLEnum kLess = 0x0201;
constexpr GLEnum kEqual = 0x0202;
constexpr GLEnum kLequal = 0x0203;
constexpr GLEnum kGreater = 0x0204;
constexpr GLEnum kNotEqual = 0x0205;
constexpr GLEnum kGequal = 0x0206;
constexpr GLEnum kAlways = 0x0207;

// ---- Clear bits ------------------------------------------------------------------
constexpr GLEnum kDepthBufferBit = 0x0100;
constexpr GLEnum kColorBufferBit = 0x4000;

// ---- Matrix modes ----------------------------------------------------------------
constexpr GLEnum kModelView = 0x1700;
constexpr GLEnum kProjection = 0x1701;
constexpr GLEnum kTexture = 0x1702;

// ---- Textures and pixels ------------------------------------------------------
constexpr GLEnum kTexture0 = 0x84C0;  // unit n is kTexture0 + n
constexpr GLEnum kTextureMagFilter = 0x2800;
constexpr GLEnum kTextureMinFilter = 0x2801;
constexpr GLEnum kTextureWrapS = 0x2802;
constexpr GLEnum kTextureWrapT = 0x2803;
constexpr GLEnum kNearest = 0x2600;
constexpr GLEnum kLinear = 0x2601;
constexpr GLEnum kRepeat = 0x2901;
constexpr GLEnum kClampToEdge = 0x812F;
constexpr GLEnum kUnpackAlignment = 0x0CF5;
constexpr GLEnum kPackAlignment = 0x0D05;
constexpr GLEnum kUnsignedByte = 0x1401;
constexpr GLEnum kFloat = 0x1406;
constexpr GLEnum kDepthComponent = 0x1902;
constexpr GLEnum kAlpha = 0x1906;
constexpr GLEnum kRGB = 0x1907;
constexpr GLEnum kRGBA = 0x1908;
constexpr GLEnum kLuminance = 0x1909;

// ---- Shader objects -------------------------------------------------------------
constexpr GLEnum kFragmentShader = 0x8B30;
constexpr GLEnum kVertexShader = 0x8B31;
constexpr GLEnum kCompileStatus = 0x8B81;
constexpr GLEnum kLinkStatus = 0x8B82;
constexpr GLEnum kInfoLogLength = 0x8B84;  // also the ARB objects' info-log length

// ---- Queries (GetInteger, GetString) ---------------------------------------------
constexpr GLEnum kViewport = 0x0BA2;
constexpr GLEnum kMatrixMode = 0x0BA0;
constexpr GLEnum kModelViewStackDepth = 0x0BA3;
constexpr GLEnum kProjectionStackDepth = 0x0BA4;
constexpr GLEnum kTextureBinding2D = 0x8069;
constexpr GLEnum kActiveTexture = 0x84E0;
constexpr GLEnum kCurrentProgram = 0x8B8D;
constexpr GLEnum kMaxTextureCoords = 0x8871;
constexpr GLEnum kVendor = 0x1F00;
constexpr GLEnum kRenderer = 0x1F01;
constexpr GLEnum kVersion = 0x1F02;
constexpr GLEnum kExtensions = 0x1F03;

// ---- Frame-buffer objects, draw buffers, depth and float textures ---------------
constexpr GLEnum kNone = 0;                       // DrawBuffer, ReadBuffer: no colour buffer
constexpr GLEnum kClamp = 0x2900;
constexpr GLEnum kRGBA8 = 0x8058;
constexpr GLEnum kRGBA16F = 0x881A;
constexpr GLEnum kRGBA32F = 0x8814;
constexpr GLEnum kDepthStencil = 0x84F9;
constexpr GLEnum kDepth24Stencil8 = 0x88F0;
constexpr GLEnum kUnsignedInt248 = 0x84FA;
constexpr GLEnum kFramebuffer = 0x8D40;
constexpr GLEnum kRenderbuffer = 0x8D41;
constexpr GLEnum kColorAttachment0 = 0x8CE0;      // colour attachment i is kColorAttachment0 + i
constexpr GLEnum kDepthAttachment = 0x8D00;
constexpr GLEnum kDepthStencilAttachment = 0x821A;
constexpr GLEnum kFramebufferComplete = 0x8CD5;
constexpr GLEnum kMaxColorAttachments = 0x8CDF;   // GetInteger: colour attachments supported
constexpr GLEnum kFramebufferBinding = 0x8CA6;    // GetInteger: the frame buffer bound now
constexpr GLEnum kFuncAdd = 0x8006;               // BlendEquation: source plus destination

// Texture-coordinate sets the layer carries (units kTexture0 .. kTexture0 + 7).
constexpr int kTexCoordSets = 8;

}  // namespace gltk
