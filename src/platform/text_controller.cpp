#include "platform/text_controller.h"
