# One folder is one target. These functions take the folder's files as they find them.

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Parsing the standard library and Qt is most of a file's compile time, so three precompiled headers serve all targets.
function(_quillon_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "LIBRARIES;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled/${name}.cpp CONTENT "")
    add_library(precompiled_${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/precompiled/${name}.cpp)
    target_link_libraries(precompiled_${name} PRIVATE ${ARG_LIBRARIES})
    list(TRANSFORM ARG_HEADERS REPLACE "(.+)" "<\\1>")
    target_precompile_headers(precompiled_${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(core_headers algorithm atomic chrono condition_variable functional map memory mutex optional ranges set
    source_location span stop_token thread unordered_map unordered_set variant vector
    QDateTime QHash QLocale QMap QObject QRegularExpression QSet QString QStringList QUrl QUuid QVariant)
_quillon_precompiled_header(core LIBRARIES Qt6::Core HEADERS ${core_headers})
_quillon_precompiled_header(qml LIBRARIES Qt6::Core Qt6::Gui Qt6::Qml QCoro6::Core
    HEADERS ${core_headers} QAbstractListModel QColor QPointer QTimer QQmlEngine QCoroTask)
if(QUILLON_TESTS)
    _quillon_precompiled_header(test LIBRARIES Qt6::Core GTest::gmock HEADERS ${core_headers} gmock/gmock.h gtest/gtest.h)
endif()

function(_quillon_add_sources target precompiled)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    target_sources(${target} PRIVATE ${sources})
    # AUTOMOC would not notice a new header until some file it already knows changes.
    if(NOT sources STREQUAL "${${target}_KNOWN_SOURCES}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_KNOWN_SOURCES "${sources}" CACHE INTERNAL "")
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Core)
    target_precompile_headers(${target} REUSE_FROM precompiled_${precompiled})
endfunction()

# quillon_library(<target> [MOC] [PUBLIC <libraries>] [PRIVATE <libraries>])
# MOC is for a folder that declares QObject classes.
function(quillon_library target)
    cmake_parse_arguments(ARG "MOC" "" "PUBLIC;PRIVATE" ${ARGN})
    add_library(${target} STATIC)
    _quillon_add_sources(${target} core)
    set_target_properties(${target} PROPERTIES AUTOMOC ${ARG_MOC})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# quillon_qml_module(<target> URI <uri> [IMPORTS <uris>] [RESOURCES <files>] [PUBLIC <libraries>] [PRIVATE <libraries>])
# The folder's QML_ELEMENT classes and QML files become the module, at qrc:/qt/qml/<uri as path>/. QML files see each
# other whatever sub-folder they are in. IMPORTS names the modules whose C++ types this one's properties have.
# Whatever links <target> can import the module; its own QML files import it too, to see its C++ types.
function(quillon_qml_module target)
    cmake_parse_arguments(ARG "" "URI" "IMPORTS;RESOURCES;PUBLIC;PRIVATE" ${ARGN})
    add_library(${target} STATIC)
    _quillon_add_sources(${target} qml)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PUBLIC Qt6::Gui Qt6::Qml QCoro6::Core ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})

    # The generated type registration includes headers by their bare names.
    file(GLOB_RECURSE header_folders *.h)
    list(TRANSFORM header_folders REPLACE "/[^/]+$" "")
    list(REMOVE_DUPLICATES header_folders)
    target_include_directories(${target} PRIVATE ${header_folders})

    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME name)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    if(CMAKE_BUILD_TYPE STREQUAL Debug)
        set(cache NO_CACHEGEN)
    endif()
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    string(REPLACE "." "/" path ${ARG_URI})
    string(REPLACE "." "_" symbol ${ARG_URI})
    qt_add_qml_module(${target} URI ${ARG_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_PLUGIN NO_LINT ${cache}
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${path}
        QML_FILES ${qml_files} RESOURCES ${ARG_RESOURCES} DEPENDENCIES ${ARG_IMPORTS})

    # Nothing refers to the registration by name, so the linker has to be told to keep it.
    string(LENGTH qml_register_types_${symbol} length)
    target_link_options(${target} INTERFACE -Wl,-u,_Z${length}qml_register_types_${symbol}v)
endfunction()

# quillon_program(<name> <libraries>)
function(quillon_program name)
    add_executable(${name})
    _quillon_add_sources(${name} core)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# quillon_test_library(<target> <libraries>): fixtures and fake services, included as "support/...".
function(quillon_test_library target)
    cmake_parse_arguments(ARG "MOC" "" "" ${ARGN})
    add_library(${target} STATIC)
    _quillon_add_sources(${target} test)
    set_target_properties(${target} PROPERTIES AUTOMOC ${ARG_MOC})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PUBLIC GTest::gmock ${ARG_UNPARSED_ARGUMENTS})
endfunction()

# quillon_tests(<name> [MOC] [OWN_MAIN] <libraries>): ctest runs each test of the folder in a process of its own.
# OWN_MAIN is for tests that bring their main(), as those that open windows do.
function(quillon_tests name)
    cmake_parse_arguments(ARG "MOC;OWN_MAIN" "" "" ${ARGN})
    add_executable(${name})
    _quillon_add_sources(${name} test)
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC})
    target_link_libraries(${name} PRIVATE ${ARG_UNPARSED_ARGUMENTS} support_base)
    if(NOT ARG_OWN_MAIN)
        target_link_libraries(${name} PRIVATE support_main)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 300 LABELS ${name})
endfunction()

# quillon_fuzzer(<name> <libraries>): the libFuzzer program fuzz-<name>, from the folder's files, which must define
# LLVMFuzzerTestOneInput. QUILLON_FUZZER_NAME holds the name. Everything else is built with -fsanitize=fuzzer-no-link.
function(quillon_fuzzer name)
    add_executable(fuzz-${name})
    _quillon_add_sources(fuzz-${name} core)
    target_compile_definitions(fuzz-${name} PRIVATE QUILLON_FUZZER_NAME="${name}")
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz-${name} PRIVATE ${ARGN})
endfunction()

# Adds every folder below this one that has a CMakeLists.txt.
function(quillon_add_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
    foreach(folder IN LISTS lists)
        add_subdirectory(${folder})
    endforeach()
endfunction()
