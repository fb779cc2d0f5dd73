// The precompiled header of the test programs that build windows: QTest then brings its widget
// helpers too, so these programs cannot share the header of the others.
#pragma once
#include "precompiled_widgets.h"
#include <QTest>
