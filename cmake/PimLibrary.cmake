# pim_library(NAME DEPENDS libs... QT modules...)
# One static library per subsystem folder: every .cpp directly in the folder belongs to it.
function(pim_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;QT" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT sources)
        set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(pim_${name} STATIC ${sources})
    target_include_directories(pim_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    set_target_properties(pim_${name} PROPERTIES AUTOMOC ON)
    foreach(dep IN LISTS ARG_DEPENDS)
        target_link_libraries(pim_${name} PUBLIC pim_${dep})
    endforeach()
    foreach(mod IN LISTS ARG_QT)
        target_link_libraries(pim_${name} PUBLIC Qt6::${mod})
    endforeach()
endfunction()

# pim_test(NAME FOLDER DEPENDS libs...)
# One test program per subsystem: every .cpp directly in the test folder, with the shared main.
function(pim_test name folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources})
    set_target_properties(test_${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(test_${name} PRIVATE pim_testsupport)
    foreach(dep IN LISTS ARG_DEPENDS)
        target_link_libraries(test_${name} PRIVATE pim_${dep})
    endforeach()
    gtest_discover_tests(test_${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PIM_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
        TEST_PREFIX "${name}.")
endfunction()
