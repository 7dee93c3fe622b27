// The background picture of a layout window.
#include "layout/editor/Child.h"

void TChild::Btn_BmpFond() {}
