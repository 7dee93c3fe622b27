# Precompiled headers (with SUITE_PCH): each target parses the headers most of
# its units include once (cmake/pch/), the model targets the standard library only, so
# that a Qt include in a model still fails to build. Targets of one kind share
# one precompiled header where their flags agree (REUSE_FROM).
set(SUITE_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)
function(suite_pch target kind)
  if(NOT SUITE_PCH)
    return()
  endif()
  get_property(hote GLOBAL PROPERTY SUITE_PCH_HOTE_${kind})
  if(hote)
    target_precompile_headers(${target} REUSE_FROM ${hote})
  else()
    target_precompile_headers(${target} PRIVATE ${SUITE_PCH_DIR}/${kind}.h)
    set_property(GLOBAL PROPERTY SUITE_PCH_HOTE_${kind} ${target})
  endif()
endfunction()

# Every target's moc runs through cmake/moc-projet (see there why).
get_target_property(SUITE_MOC_REEL Qt6::moc IMPORTED_LOCATION)
set(SUITE_MOC ${CMAKE_BINARY_DIR}/moc-projet)
configure_file(${CMAKE_CURRENT_LIST_DIR}/moc-projet.in ${SUITE_MOC} @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
function(suite_automoc target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON AUTOMOC_EXECUTABLE ${SUITE_MOC})
endfunction()

# suite_module(NAME DIR [QT] DEPS ...): one library per source folder.
# A folder without sources yet becomes an interface target so dependents link.
function(suite_module name dir)
  cmake_parse_arguments(M "QT" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    if(M_QT)
      suite_automoc(${name})
      target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport Qt6::Svg Qt6::Network)
      suite_pch(${name} qt)
    else()
      suite_pch(${name} std)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    if(M_QT)
      target_link_libraries(${name} INTERFACE Qt6::Widgets Qt6::PrintSupport Qt6::Svg Qt6::Network)
    endif()
  endif()
endfunction()

# suite_program(EXE LIB DIR): the program built from DIR/main.cpp, when it exists.
function(suite_program exe lib dir)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/main.cpp)
    add_executable(${exe} ${CMAKE_SOURCE_DIR}/${dir}/main.cpp)
    suite_automoc(${exe})
    target_link_libraries(${exe} PRIVATE ${lib})
  endif()
endfunction()

# suite_tests(DIR LABEL [GUI] DEPS ... [SAUF files]): every .cpp of tests/DIR in one GoogleTest
# executable. GUI tests get a main that creates the QApplication (offscreen in CI).
# SAUF names files of the folder built elsewhere (a library other test
# programs share), so that no unit is compiled twice.
function(suite_tests dir label)
  cmake_parse_arguments(T "GUI" "" "DEPS;SAUF" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  foreach(f ${T_SAUF})
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/tests/${dir}/${f})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${dir}")
  add_executable(${name} ${srcs})
  suite_automoc(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE
    SUITE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    SUITE_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  if(T_GUI)
    target_link_libraries(${name} PRIVATE ${T_DEPS} suite_gui_test_main GTest::gmock Qt6::Test)
    suite_pch(${name} test_gui)
  else()
    target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest_main GTest::gmock)
    suite_pch(${name} test)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS ${label}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
