-- wrk script: each thread cycles through the targets of the file given after "--", from a
-- different starting point.
local targets = {}
local next_target = 1

function init(args)
  for line in io.lines(args[1]) do
    targets[#targets + 1] = line
  end
  next_target = math.random(#targets)
end

function request()
  next_target = next_target % #targets + 1
  return wrk.format("GET", targets[next_target])
end
