// The drawing operations every screen uses. Each forwards to the graphics
// library function of the same name; with the 16-colour screen nothing is
// translated and only the viewport clips.
#pragma once

namespace gfx {

// Fill patterns, by the graphics library's numbers.
constexpr int EMPTY_FILL = 0;
constexpr int SOLID_FILL = 1;
constexpr int LINE_FILL = 2;
constexpr int LTSLASH_FILL = 3;
constexpr int SLASH_FILL = 4;
constexpr int BKSLASH_FILL = 5;
constexpr int LTBKSLASH_FILL = 6;
constexpr int HATCH_FILL = 7;
constexpr int XHATCH_FILL = 8;
constexpr int INTERLEAVE_FILL = 9;
constexpr int WIDE_DOT_FILL = 10;
constexpr int CLOSE_DOT_FILL = 11;

// How putimage combines an image with the screen.
constexpr int COPY_PUT = 0;
constexpr int XOR_PUT = 1;
constexpr int OR_PUT = 2;
constexpr int AND_PUT = 3;
constexpr int NOT_PUT = 4;

// The graphics library's own text: its one built-in font, left to right.
constexpr int DEFAULT_FONT = 0;
constexpr int HORIZ_DIR = 0;

// The graphics library's settings (colours, fill, viewport, text style,
// last result) as one value, for a caller that knows a drawing would come
// out as before: it puts back the settings that drawing left instead.
struct DrawingSettings {
    alignas(8) unsigned char bytes[64];
};
DrawingSettings drawing_settings();
void restore_drawing_settings(const DrawingSettings& settings);
bool same_drawing_settings(const DrawingSettings& a, const DrawingSettings& b);
// The screen pixel of the viewport's top-left corner.
int viewport_left();
int viewport_top();

void setcolor(int colour);
void setfillstyle(int pattern, int colour);
void setbkcolor(int colour);
void setviewport(int left, int top, int right, int bottom, int clip);
void bar(int left, int top, int right, int bottom);
void rectangle(int left, int top, int right, int bottom);
void line(int x1, int y1, int x2, int y2);
void putpixel(int x, int y, int colour);
unsigned getpixel(int x, int y);
void circle(int x, int y, int radius);
void fillpoly(int numpoints, const int* polypoints);
void floodfill(int x, int y, int border);
unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* buffer);
void putimage(int left, int top, const void* buffer, int op);
void outtextxy(int x, int y, const char* text);
void settextstyle(int font, int direction, int size);
void setaspectratio(int x_aspect, int y_aspect);
void getaspectratio(int* x_aspect, int* y_aspect);

} // namespace gfx
