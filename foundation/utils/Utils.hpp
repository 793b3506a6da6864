#pragma once

#include "foundation/Compatibility.hpp"
#include "foundation/utils/EditorQueries.hpp"
#include "foundation/utils/ExceptionLog.hpp"
#include "foundation/utils/ListCopies.hpp"
#include "foundation/utils/Motion.hpp"
#include "foundation/utils/PrefsStamps.hpp"
#include "foundation/utils/RandomChoice.hpp"
#include "foundation/utils/TextTools.hpp"

namespace ZUV {

/// Small shared helpers of the framework, each group a class of its own, all called by this
/// one name (`Utils::ToEnum`, `Utils::LogException`). Most of them are templates, so the
/// groups are its bases rather than parts behind its source:
/// - ExceptionLog: the one way a caught exception is reported;
/// - EditorQueries: the editor, the target platform and data assets;
/// - TextTools: enumeration names, list texts for the log, HTML references, MD5;
/// - PrefsStamps: the installation id and time stamps in the preferences store;
/// - RandomChoice: one seedable random source for the framework, choices and shuffles;
/// - ListCopies: copies of lists with an element more or less;
/// - Motion: constant-speed steps, clip lengths and opacity fades.
class Utils : public ExceptionLog,
              public EditorQueries,
              public TextTools,
              public PrefsStamps,
              public RandomChoice,
              public ListCopies,
              public Motion,
              public Compatibility::UtilsObsolete {};

}  // namespace ZUV
