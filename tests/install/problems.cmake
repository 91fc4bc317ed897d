# The install checks gather what is wrong and fail once with the whole list.
#   problem(<text>)             notes one thing that is wrong
#   report_problems(<heading>)  fails the check with the heading and every note, if any
set(problems "")
macro(problem text)
  string(APPEND problems "  ${text}\n")
endmacro()
macro(report_problems heading)
  if(problems)
    message(FATAL_ERROR "${heading}:\n${problems}")
  endif()
endmacro()
