// Our BGI-compatible graphics library, drawing on the 640 x 480 surface.
// Names, arguments and results are those of the Borland Graphics Interface
// functions that the program uses.
#pragma once

#include <cstdint>

namespace bgi {

// graphresult() codes
constexpr int grOk = 0;
constexpr int grNoInitGraph = -1;
constexpr int grNotDetected = -2;
constexpr int grInvalidDriver = -4;
constexpr int grInvalidMode = -10;

constexpr int VGA = 9;
constexpr int VGAHI = 2;
constexpr int SOLID_FILL = 1;
constexpr int COPY_PUT = 0;
constexpr int NOT_PUT = 4;

// The EGA/VGA "driver image" linked into the program, for registerfarbgidriver.
extern const unsigned char EGAVGA_DRIVER_IMAGE[];

int registerfarbgidriver(const void* image); // driver number, or negative when refused
void initgraph(int* driver, int* mode, const char* path);
int graphresult(); // the last result, then cleared to grOk
void closegraph();
void restorecrtmode();
bool graphics_active();

int getmaxx();
int getmaxy();
int getmaxcolor();

void setcolor(int colour);
int getcolor();
void setbkcolor(int colour);
int getbkcolor();
void setfillstyle(int pattern, int colour);
void setviewport(int left, int top, int right, int bottom, int clip);
void setaspectratio(int xasp, int yasp);
void getaspectratio(int* xasp, int* yasp);
void settextstyle(int font, int direction, int size);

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

} // namespace bgi
