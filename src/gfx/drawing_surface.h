// The drawing operations every screen uses. Each forwards to the graphics
// library function of the same name; with the 16-colour screen nothing is
// translated and only the viewport clips.
#pragma once

namespace gfx {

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

} // namespace gfx
