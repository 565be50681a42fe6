# Fails when the numerical core reaches a form header. The core here is the magnetic circuit
# (engine/magnetic), the equivalent-circuit model and the operating points: what the windows hold
# comes to them as arguments from their callers, and they never read a window's form (the rest
# of their inputs, and their results, are in the design state of the context they take).
#
# Every file of the core is followed through its quoted includes (resolved under ROOT, the
# source folder), however deep; a form header reached on the way fails the check, naming the
# chain of includes that led to it. Form headers: the engine's form behaviours and readers
# (engine/forms/, engine/input/) and the two input forms (model/design_input.h,
# model/winding_input.h). The field tables (model/field_tables.h) name boxes but hold none, and
# the design record's columns need them: they are allowed.
#
#   cmake -DROOT=<src folder> -P check_numeric_core.cmake
cmake_policy(SET CMP0057 NEW)
set(forbidden "^(engine/forms/|engine/input/|model/design_input\\.h$|model/winding_input\\.h$)")

file(GLOB core RELATIVE ${ROOT}
  ${ROOT}/engine/magnetic/*.h ${ROOT}/engine/magnetic/*.cpp
  ${ROOT}/engine/performance/circuit_model.h ${ROOT}/engine/performance/circuit_model.cpp
  ${ROOT}/engine/performance/operating_point.h ${ROOT}/engine/performance/operating_point.cpp)
if(NOT core)
  message(FATAL_ERROR "no core files under ${ROOT}")
endif()

set(bad "")
foreach(start IN LISTS core)
  # breadth-first through the includes; `via_<file>` holds the chain that first reached it
  set(queue ${start})
  set(seen ${start})
  set(via_${start} ${start})
  while(queue)
    list(POP_FRONT queue f)
    if(NOT EXISTS ${ROOT}/${f})
      continue()  # a header of another folder (tests, system): not the core's
    endif()
    file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
      if(inc IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${inc})
      set(via_${inc} "${via_${f}} -> ${inc}")
      if(inc MATCHES "${forbidden}")
        list(APPEND bad "${via_${inc}}")
      else()
        list(APPEND queue ${inc})
      endif()
    endforeach()
  endwhile()
endforeach()

if(bad)
  list(JOIN bad "\n  " chains)
  message(FATAL_ERROR "the numerical core reaches a form header:\n  ${chains}")
endif()
message(STATUS "the numerical core reads no form")
