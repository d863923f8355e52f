#include "panel_stack.h"
