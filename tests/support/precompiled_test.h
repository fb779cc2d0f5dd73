// The precompiled header of the test programs that use no widgets.
#pragma once
#include "precompiled.h"
#include <QTest>
