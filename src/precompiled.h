// Qt and standard headers only: the precompiled header of every library.
#pragma once
#include <QtCore/QtCore>
#include <QtSql/QtSql>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
