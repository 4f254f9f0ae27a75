#include "ui/MessageBox.h"

MessageBox::MessageBox() : x(0), y(0), width(0), height(0), bitmap(nullptr), created(false) {}
void MessageBox::createDefault() {}
void MessageBox::create(int newX, int newY, int newWidth, int newHeight) { (void)newX; (void)newY; (void)newWidth; (void)newHeight; }
void MessageBox::printText(const char* text) { (void)text; }
void MessageBox::release() {}
void MessageBox::buildFrame() {}
