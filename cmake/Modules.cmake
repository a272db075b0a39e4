# The parts that link big libraries (GDAL and PROJ, pagmo, Qt Quick) are
# modules the program opens the first time it needs one (src/modules), so a
# command or window that needs none starts without loading them.
#
# Installed, the modules lie in LIBDIR/gridvale/modules, which the program
# finds relative to itself. (A folder right under /usr/lib would have the
# Debian package run ldconfig, which these private modules do not need.) In
# the build tree they lie where the program, in src/app, finds them the
# same way, so it runs as installed, with no run path to rewrite; the other
# programs of the build, tests among them, find them on their build run
# path.
set(GRIDVALE_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/gridvale/modules)
file(RELATIVE_PATH GRIDVALE_MODULE_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${GRIDVALE_MODULE_INSTALL_DIR})
set(GRIDVALE_PROGRAM_BUILD_DIR ${PROJECT_BINARY_DIR}/src/app)
cmake_path(ABSOLUTE_PATH GRIDVALE_MODULE_FROM_BIN BASE_DIRECTORY ${GRIDVALE_PROGRAM_BUILD_DIR} NORMALIZE
           OUTPUT_VARIABLE GRIDVALE_MODULE_BUILD_DIR)
list(APPEND CMAKE_BUILD_RPATH ${GRIDVALE_MODULE_BUILD_DIR})
# What it links goes into a module, which is a shared object.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# gridvale_add_module(TARGET FILE_NAME SOURCES... LIBS...): the module
# libFILE_NAME.so of SOURCES, which export the one entry that
# modules::Open looks up, gridvale_*_functions; everything else stays
# inside, so its copies of the plain layers never meet the program's.
function(gridvale_add_module target file_name)
  cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${M_SOURCES})
  target_link_libraries(${target} PRIVATE ${M_LIBS})
  # Its own libraries are the system's: it needs no run path.
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${file_name}
                        LIBRARY_OUTPUT_DIRECTORY ${GRIDVALE_MODULE_BUILD_DIR} SKIP_BUILD_RPATH ON)
  target_link_options(${target} PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/module.map)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/module.map)
  install(TARGETS ${target} LIBRARY DESTINATION ${GRIDVALE_MODULE_INSTALL_DIR})
  # Whatever starts a program of the build may need it.
  set_property(GLOBAL APPEND PROPERTY GRIDVALE_MODULES ${target})
endfunction()
