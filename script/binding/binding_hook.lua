-- Generator hook of the script binding (loaded with tolua++ -L before the package is read).
--
-- It keeps tolua++'s own layout and rewrites what the generator writes, so its output is used as it is:
--   * conversions go through the helpers of LuaBindingSupport (no defaults for texts, "" for absent
--     std::string, ".c_instance" tables accepted for objects, numbers truncated without undefined casts);
--   * every function and variable access checks each argument place (self too) before it converts any (the
--     checks are derived from the conversions; tolua++'s own checks under TOLUA_RELEASE go); a check raises for a
--     value the call cannot take, reads tables raw and calls nothing, so no script code runs once a native pointer
--     is held; the overload tests of the later forms and arrays of numbers read tables raw as well;
--   * a member called on a nil or absent self, an array index outside 0 to N-1 and a nil object taken by
--     value or reference (a record or a class, not a number or a text) raise a Lua error instead of reaching
--     native code;
--   * every object place (pointer, reference, by value, defaulted, an element of an array of records, a 64-bit
--     value) is class-checked; a function-typed place (a std::function, a pointer to a function or member
--     function) takes nil, or a Lua function where one can stand for it (LuaBindingSupport), never an object;
--   * read-only variables (and the further-base accessors) refuse assignments with a Lua error;
--   * fixed text buffers are set by a bounded, terminated copy and read up to their bound (a text of two
--     dimensions by its first row); 64-bit members take a Lua number too;
--   * an object parameter taken by value with a declared default takes the default when absent;
--   * a void* parameter is the pointer a box holds or nil (tolua_touserdata2), never a light user value (an
--     address the script chose), except a command parameter ("void* command", or a message box's "void*
--     answer"), which takes a text or nil (tolua_tocommand2);
--   * bytes passed with their size ("message", "data", "bytes" or "text" and a "size" or "length") come as a text
--     at least that long (tolua_checkbytes2), so no byte past what the script passed is read;
--   * namespaces (and utility classes) named by "$flatten NAME" lines register their functions directly in the
--     enclosing module, so they are plain globals under their native names;
--   * elements of record arrays are read checked and written back as owned copies; an array member's object is
--     the pointer its proxy holds (tolua_arrayself2), a user value the script cannot rewrite;
--   * members held by value are read as boxes that alias their object's box (one box per address and type);
--   * what a member function or variable answers that lies inside its object (a member, a base part) is an alias
--     of the object's box (tolua_pushresult2): kept alive by it, emptied with it;
--   * values returned by value are pushed as owned copies that the collector of their type deletes, made on the
--     heap straight from the call (tolua_pushnew2);
--   * nothing a call makes is lost when a Lua error (out of memory at a push) leaves it: a constructor's object and
--     a copy are the binding's until their box holds them (a failed registration is taken back and the object
--     ended), texts, callbacks and by-value arguments that own memory live in Lua values on the stack
--     (tolua_newlocal2), the texts the JSON printers and the picture store allocate are freed also when their push
--     fails, and a node the script made whose box cannot be made is deleted;
--   * the openers named by "$after_open NAME" lines of the package run after the generated pass;
--   * functions named by "$writable_path CLASS::NAME [root]" lines take their first argument as a name
--     relative to the writable root, made canonical; an absolute name or one leaving the root raises a Lua
--     error ("root" also accepts the root itself);
--   * text parameters and variables that name a file or a folder to read from (by their name: file, fileName,
--     path, base, folder, or ending in File, Path, FileName or Folder; and those of "$file_name CLASS::NAME [ARG]"
--     lines) reach native code through the rule of names from data (LuaFileNames): a refused name arrives as "",
--     answered as a missing file; the functions of "$writable_path" lines keep their own rule;
--   * a writable text parameter (char*) is handed a copy of the script's text;
--   * the picture store's bytes (myDb_SelectDb_Excute) start null and are pushed as a text of their size,
--     then freed;
--   * the member functions named by "$debug_only CLASS::NAME" lines (every form) are defined and registered
--     only in a debug build (without NDEBUG);
--   * the functions named by "$refused CLASS::NAME REASON" lines (every form) stay registered and raise a Lua error
--     naming the reason: they end an object the process shares (a purge, the running state) or the process; every
--     bound purgeSharedClass must be refused;
--   * pointers to the classes named by "$ref_class NAME" lines (the engine's reference-counted classes) are
--     pushed by their reference id (tolua_pushusertype_ref_check), except objects a constructor hands to Lua;
--   * the JSON nodes a script parses, creates or detaches are its own until added to another node: only those
--     are deleted, added or put in another's place (LuaJson); a deleted node's boxes are emptied; the hooks and
--     the reference forms are refused; the error position is a copy of the script's own last failed text;
--   * the JSON array builders, divideDigitNumber and the GL bridge's uniform array setters, handed the address
--     of one value (or of one table's numbers), refuse a count above 1,
--     and the texts the JSON printers allocate are freed once pushed;
--   * a text member declared "char NAME[N] @ LUANAME;" (which tolua++ would take for an array of texts) is
--     bound under LUANAME and reaches the native member NAME;
--   * a parameter of the type LuaFunction takes a Lua function (or nil for none), kept by a registry
--     reference while the native side holds the callback (LuaBindingSupport);
--   * a pointer parameter named by a "$value_buffer CLASS::NAME ARG N" line points into N values (the first
--     from Lua, the rest zero) for a function that reads or writes more than the one value; the first goes back;
--   * a member declared "tolua_property__GETTER[__SETTER] TYPE NAME;" (a private member) is read through the
--     class's public getter and written through its setter; declared const, it is read-only; a text member
--     so declared is pushed with every byte of the getter's text;
--   * objects a constructor makes are recorded as the script's (LuaObjectLife); delete and the collectors end only
--     those (an engine object loses the script's reference instead of being deleted), never a class's live
--     process-wide instance, and empty the boxes that still hold them;
--   * the other objects pushed go through tolua_pushobject2, which hands out a box only for memory whose end the
--     binding hears of (LuaObjectLife): an engine object is followed (also seen through an interface), a pointer
--     into an object the binding holds a box of is an alias of it, process-wide instances and static storage live
--     while scripts run, shared renderer objects are kept by their box; any other object (a row of a container, an
--     object another owns) is answered by an owned copy, and a class that can be neither followed nor copied needs
--     a life declared by a "$life CLASS process|owner|opaque" line (the build refuses it otherwise; an owner's
--     life is read only through its owner); objects of static storage (globals, static members) are boxes;
--   * a free function named by an "$inside NAME HOLDERCALL HOLDERTYPE" line answers an object inside the engine
--     object HOLDERCALL answers: an alias of that object's box; the factories named by "$made CLASS::NAME" lines
--     hand the script a new object, as new_local does;
--   * every bound class and engine type registers its conversions (LuaClassCasts), so an object passed as another
--     class of the binding is taken by its own class: an engine object held under a base is refused as a class it
--     is not;
--   * a number for an enumeration goes through its underlying type (tolua_toenum2; the type must be fixed);
--   * the data of a refresh ("eVantorDataType KIND, void* DATA") is nil or an object of the class its kind carries
--     (tolua_torefreshdata2);
--   * no date is written, so an unchanged package gives the same file.

-- Byte arrays declared uint8_t are arrays of numbers (tolua++ takes every char array for a text).
_basic['uint8_t'] = 'number'

local after_open = {}
local flatten = {}
local writable_path = {}
-- Further file names: "CLASS_NAME" (a function or variable) to the set of its argument names ("" for a variable).
local file_names = {}
-- Debug-only member functions: { class, name } pairs.
local debug_only = {}
-- Classes whose objects are pushed by reference id.
local ref_classes = {}
-- Renamed text members: the getter and setter stem "CLASS_LUANAME" to the native member name.
local renamed_texts = {}
-- Pointer parameters given a buffer: "CLASS::NAME" to { arg = name, count = N }.
local value_buffers = {}
-- Functions a script may not call: { class, name, reason }.
local refused = {}
-- Declared lives of classes the binding neither follows nor copies: class to "process", "owner" or "opaque".
local lives = {}
-- Free functions whose result lies inside an engine object: "NAME" to { holder call, holder type }.
local holders = {}
-- Factories whose new object is the caller's: "CLASS::NAME".
local factories = {}

function preprocess_hook(p)
  bounds_preprocess(p)
  p.code = string.gsub(p.code, "\n%s*%$after_open%s+([%w_]+)[^\n]*", function(name)
    after_open[#after_open + 1] = name
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$debug_only%s+([%w_]+)::([%w_]+)[^\n]*", function(class, name)
    debug_only[#debug_only + 1] = { class, name }
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$ref_class%s+([%w_]+)[^\n]*", function(name)
    ref_classes[#ref_classes + 1] = name
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$flatten%s+([%w_]+)[^\n]*", function(name)
    flatten[name] = true
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$value_buffer%s+([%w_]+::[%w_]+)%s+([%w_]+)%s+([%w_]+)[^\n]*", function(name, arg, count)
    value_buffers[name] = { arg = arg, count = count }
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$file_name[ \t]+([%w_]+)::([%w_]+)[ \t]*([%w_]*)[^\n]*", function(class, name, arg)
    local key = class .. "_" .. name
    file_names[key] = file_names[key] or {}
    file_names[key][arg] = true
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$refused%s+([%w_]+)::([%w_]+)%s+([^\n]*)", function(class, name, reason)
    refused[#refused + 1] = { class, name, (string.gsub(reason, "[\"\\]", "")) }
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$life%s+([%w_:<>]+)%s+(%a+)[^\n]*", function(class, kind)
    assert(kind == "process" or kind == "owner" or kind == "opaque", "an unknown life " .. kind .. " of " .. class)
    lives[class] = kind
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$made%s+([%w_:]+)[^\n]*", function(name)
    factories[#factories + 1] = name
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$inside%s+([%w_:]+)%s+([%w_:]+%(%))%s+([%w_:]+)[^\n]*", function(name, call, type)
    holders[name] = { call, type }
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$writable_path%s+([%w_:]+)([^\n]*)", function(name, rest)
    writable_path[name] = string.find(rest, "root") and "true" or "false"
    return "\n"
  end)
  p.code = string.gsub(p.code, "(\nstruct%s+([%w_]+)%s*)(%b{})", function(head, class, body)
    body = string.gsub(body, "(\n%s*char%s+)([%w_]+)(%[[^%]\n]+%])%s*@%s*([%w_]+)%s*;", function(lead, member, dims, lua)
      renamed_texts[class .. "_" .. lua] = member
      return lead .. lua .. dims .. ";"
    end)
    return head .. body
  end)
end

function classNamespace:register(pre)
  if not flatten[self.name] then return classModule.register(self, pre) end
  push(self)
  local i = 1
  while self[i] do
    self[i]:register(pre)
    i = i + 1
  end
  pop()
end

-- Functions that read or write `count` values at the address of the single value Lua hands them: the
-- position of the count among the arguments.
local single_value_builders = {
  cJSON_CreateIntArray = 2, cJSON_CreateFloatArray = 2,
  cJSON_CreateDoubleArray = 2, cJSON_CreateStringArray = 2,
  divideDigitNumber = 3,
  setUniformLocationWith1fv = 3, setUniformLocationWith2fv = 3,
  setUniformLocationWith3fv = 3, setUniformLocationWith4fv = 3,
  SendCS_ASK_SEND_SPOINT = 2,
}

-- Pointer parameters followed by a count that is not the number of values at the pointer: "CLASS::NAME" to the
-- reason.
local counts_of_other_things = {
  ["st_MailBoxReceviEffectInfo::set"] = "the count of items the effect flies, not of delegates",
  ["::ccq7RecursiveGetChildrenCount"] = "the count is the children it counted, written back",
}

-- A pointer parameter followed by a count ("count", "num", "size", "len", "n", ...) reads that many values where
-- Lua hands one: each such function is a single value builder (its count is refused above 1), takes a value
-- buffer, or says why its count counts other things. Texts and byte buffers are bounded by their own checks.
local function check_counted_pointers(f)
  for i = 1, #f.args - 1 do
    local a, b = f.args[i], f.args[i + 1]
    local counted = string.lower(b.name or "")
    local is_count = b.ptr == "" and isbasic(b.type) == "number" and
        (counted == "n" or string.find(counted, "count$") or string.find(counted, "cnt$") or
         string.find(counted, "num$") or string.find(counted, "size$") or string.find(counted, "len$") or
         string.find(counted, "length$"))
    if a.ptr == "*" and is_count and a.type ~= "void" and a.type ~= "char" then
      local class = string.match(f:inclass() or "", "([%w_]*)$") or ""
      local name = class .. "::" .. f.name
      assert(single_value_builders[f.name] == i + 1 or value_buffers[name] or counts_of_other_things[name],
             "the pointer " .. a.name .. " of " .. name .. " is followed by the count " .. b.name ..
             ": name the function a single value builder, give it a value buffer, or say what the count counts")
    end
  end
end

-- Private members bound through their public accessors: the property type names them.
function get_property_methods_hook(ptype, name)
  local get, set = string.match(ptype, "^(.-)__(.+)$")
  if get then return get, set end
  return ptype, nil
end

function pre_call_hook(f)
  check_counted_pointers(f)
  -- An object taken by reference: a nil or absent one raises a Lua error instead of a null reference.
  for _, a in ipairs(f.args) do
    if a.ptr == "&" and a.name ~= "" and not isbasic(a.type) then
      output('  if (!' .. a.name .. ') tolua_error(tolua_S,"invalid \'' .. a.name .. '\' in function \'' .. f.name ..
             '\'",NULL);')
    end
  end
  -- A writable text parameter gets a copy: the native side must not write into Lua's own string.
  for _, a in ipairs(f.args) do
    if a.type == "char*" and a.ptr == "" and a.mod == "" and a.name ~= "" then
      output('  std::string& ' .. a.name .. '_copy = tolua_newlocal2<std::string>(tolua_S); ' .. a.name .. '_copy = ' ..
             a.name .. ' ? ' .. a.name .. ' : "";')
      output('  if (' .. a.name .. ') ' .. a.name .. ' = &' .. a.name .. '_copy[0];')
    end
  end
  local rooted = writable_path[(f:inclass() or "") .. "::" .. f.name]
  if rooted then
    local path = f.args[1].name
    output('  char ' .. path .. '_inRoot[4096];')
    output('  ' .. path .. ' = tolua_writablepath2(tolua_S,' .. path .. ',' .. path .. '_inRoot,sizeof(' .. path ..
           '_inRoot),' .. rooted .. ',"' .. f.name .. '");')
  end
  local buffer = value_buffers[(string.match(f:inclass() or "", "([%w_]*)$")) .. "::" .. f.name]
  if buffer then
    for _, a in ipairs(f.args) do
      local kind = isbasic(a.type)
      if a.name == buffer.arg and (kind == "number" or kind == "boolean") then
        output('  ' .. a.type .. ' ' .. a.name .. '_values[' .. buffer.count .. '] = {' .. a.name .. '};')
      end
    end
  end
  if single_value_builders[f.name] then
    local count = f.args[single_value_builders[f.name]].name
    output('  if (' .. count .. ' > 1) tolua_error(tolua_S,"' .. f.name .. ': a count above 1 reads past the one value",NULL);')
  end
end

-- The type of a cast to an object pointer: a name, template arguments with pointers among them, a function type
-- (std::function<void()>).
local cast_type = "[%w_:][%w_:<>, %*%(%)]-"

-- Checks before conversions: each argument place's check (self too), derived from the conversion that reads the
-- place, runs before the function converts anything; the raising lines written among the conversions move to
-- the checks. A check reads tables raw and calls nothing, so no script code runs once a native pointer is held.
-- Each entry: the conversion's pattern and the check it gets (from its captures); `named` entries capture the
-- converted variable's name first.
local place_checks = {
  { "[^\n]-([%w_]+) = %(?%(?[^;\n]-tolua_toclass2%(tolua_S,(%d+),(\"[^\"]+\")%)", key = "tolua_toclass2(", named = true },
  -- (a conversion handed on at once, as a property's setter does: the place's class only)
  { key = "tolua_toclass2(", "tolua_toclass2%(tolua_S,(%d+),(\"[^\"]+\")%)", function(at, type)
    return "tolua_checkclass2(tolua_S," .. at .. "," .. type .. ")", at
  end },
  { key = "tolua_tovalue2<", "tolua_tovalue2<(" .. cast_type .. ")>%(tolua_S,(%d+),(\"[^\"]+\")%)", function(type, at, name)
    return "tolua_checkvalue2<" .. type .. ">(tolua_S," .. at .. "," .. name .. ")"
  end },
  { key = "tolua_tovalueor2<", "tolua_tovalueor2<(" .. cast_type .. ")>%(tolua_S,(%d+),(\"[^\"]+\"),", function(type, at, name)
    return "tolua_checkvalue2<" .. type .. ">(tolua_S," .. at .. "," .. name .. ",true)"
  end },
  { key = "tolua_touserdata2(", "tolua_touserdata2%(tolua_S,(%d+)%)", function(at) return "tolua_checkuserdata2(tolua_S," .. at .. ")" end },
  { key = "tolua_tocommand2(", "tolua_tocommand2%(tolua_S,(%d+)%)", function(at) return "tolua_checkcommand2(tolua_S," .. at .. ")" end },
  { key = "tolua_torefreshdata2(", "tolua_torefreshdata2%(tolua_S,(%d+),(%d+)%)", function(kind, at)
    return "tolua_checkrefreshdata2(tolua_S," .. kind .. "," .. at .. ")"
  end },
  { key = "tolua_tofunction2(", "tolua_tofunction2%(tolua_S,(%d+)%)", function(at) return "tolua_checkfunction2(tolua_S," .. at .. ")" end },
  { key = "tolua_toint64_2(", "tolua_toint64_2%(tolua_S,(%d+)%)", function(at) return "tolua_checkint64_2(tolua_S," .. at .. ")" end },
  { key = "tolua_arrayself2(", "tolua_arrayself2%(tolua_S,(%d+)%)", function(at) return "tolua_checkarrayself2(tolua_S," .. at .. ")" end },
  { key = "for(i=0; i<", "for%(i=0; i<(%d+);i%+%+%)\n%s*[%w_]+%[i%] = tolua_tofieldvalue2<(" .. cast_type .. ")>%(tolua_S,(%d+),i%+1,(\"[^\"]+\")%)",
    function(count, _, at, name)
      return "tolua_checkfieldvalues2(tolua_S," .. at .. "," .. count .. "," .. name .. ")"
    end },
}

-- The check of a named conversion (self, a pointer or a reference parameter), the raising line it replaces, and
-- the conversion that checks the place by itself (self and references: it raises the line's message).
local function named_check(zone, var, index, type)
  local line = var == "self" and "\n%s*if %(!self%) { tolua_error%(tolua_S,(\"[^\"]*\"),%s*NULL%); return 0; }"
               or "\n%s*if %(!" .. var .. "%) tolua_error%(tolua_S,(\"invalid '" .. var .. "' [^\"]*\"),NULL%);"
  local message = string.match(zone, line)
  if var == "self" then
    message = message or "\"invalid 'self'\""
    return "tolua_checkself2(tolua_S," .. index .. "," .. type .. "," .. message .. ")", line,
           "tolua_toself2(tolua_S," .. index .. "," .. type .. "," .. message .. ")"
  elseif message then
    return "tolua_checkobject2(tolua_S," .. index .. "," .. type .. "," .. message .. ")", line,
           "tolua_toobject2(tolua_S," .. index .. "," .. type .. "," .. message .. ")"
  end
  return "tolua_checkclass2(tolua_S," .. index .. "," .. type .. ")"
end

local function checks_first(code)
  return (string.gsub(code, "(\nstatic int (tolua_[%w_]+) ?%(lua_State%* tolua_S%)\n)(%b{})", function(head, name, body)
    if string.find(name, "^tolua_collect_") then return nil end
    local label = string.find(body, "\ntolua_lerror:", 1, true) or #body
    local zone = string.sub(body, 1, label)
    -- The expression a plain variable was read with (numbers and texts: reading them again changes nothing).
    local function read(var)
      local expression = string.match(zone, "[^%w_>%.]" .. var .. " = ([^\n]-);\n")
      assert(expression, "the reading of " .. var .. " was not found in " .. name)
      return "(" .. expression .. ")"
    end
    -- The place checks in the order of their conversions.
    local found, raised, converted, named_places = {}, {}, {}, {}
    for _, entry in ipairs(place_checks) do
      local at = string.find(zone, entry.key, 1, true)
      while at do
        local from = at
        if entry.named then  -- tried from the start of its line
          while from > 1 and string.byte(zone, from - 1) ~= 10 do from = from - 1 end
        end
        local c = { string.find(zone, "^" .. entry[1], from) }
        at = string.find(zone, entry.key, at + 1, true)
        if c[1] then
          local check, line
          if entry.named then
            local conversion
            check, line, conversion = named_check(zone, c[3], c[4], c[5])
            named_places[c[4]] = true
            raised[#raised + 1] = line
            if conversion then
              converted[#converted + 1] = { "tolua_toclass2(tolua_S," .. c[4] .. "," .. c[5] .. ")", conversion }
            end
          else
            local place
            check, place = entry[2](c[3], c[4], c[5], c[6])
            if place and named_places[place] then check = nil end  -- the named conversion's check holds it
          end
          if check then found[#found + 1] = { from, check } end
        end
      end
    end
    table.sort(found, function(a, b) return a[1] < b[1] end)
    local checks, seen = {}, {}
    local function add(check)
      if not seen[check] then
        seen[check] = true
        checks[#checks + 1] = "  " .. check .. ";\n"
      end
    end
    -- One checked place is checked by its own conversion (nothing is converted before it); several are checked
    -- first, each.
    if #found > 1 then
      for _, each in ipairs(found) do add(each[2]) end
    end
    for _, line in ipairs(raised) do zone = string.gsub(zone, line .. "\n", "\n", 1) end
    -- Self after its check is never null (the optimiser knows it from the conversion's declaration); a reference
    -- raises its own message.
    for _, each in ipairs(converted) do
      local at, stop = string.find(zone, each[1], 1, true)
      if at then zone = string.sub(zone, 1, at - 1) .. each[2] .. string.sub(zone, stop + 1) end
    end
    -- The raising lines among the conversions, now checks of the stack. (No vararg in the hook: tolua++ rewrites
    -- every "..." followed by a closing parenthesis as it loads the file.)
    local function lift(pattern, make)
      zone = string.gsub(zone, pattern, function(a, b)
        add(make(a, b))
        return "\n"
      end)
    end
    lift("\n%s*tolua_checkbytes2%(tolua_S,(%d+),([%w_]+)%);\n", function(at, size)
      return "tolua_checkbytes2(tolua_S," .. at .. "," .. read(size) .. ")"
    end)
    lift("\n%s*if %(([%w_]+) > 1%) (tolua_error%(tolua_S,[^\n]-%));\n", function(count, raise)
      return "if (" .. read(count) .. " > 1) " .. raise
    end)
    lift("\n%s*if %(tolua_index<0 || tolua_index>=([%w_:]+)%) tolua_error%(tolua_S,(\"[^\"]*\"),NULL%);\n", function(size, message)
      local at = string.match(read("tolua_index"), "tolua_S,(%d+)")
      return "tolua_checkindex2(tolua_S," .. at .. "," .. size .. "," .. message .. ")"
    end)
    for var, root, fn in string.gmatch(zone, "\n%s*[%w_]+ = tolua_writablepath2%(tolua_S,([%w_]+),[%w_]+,sizeof%([%w_]+%),(%a+),(\"[^\"]*\")%);") do
      add("tolua_checkwritablepath2(tolua_S," .. read(var) .. "," .. root .. "," .. fn .. ")")
    end
    if #checks == 0 then return head .. zone .. string.sub(body, label + 1) end
    -- The checks open the function's block (after an overload test, which falls back to the earlier form).
    local open = string.find(zone, "\n {\n", 1, true)
    local at = open and open + 3 or string.find(zone, "\n", 1, true)
    return head .. string.sub(zone, 1, at) .. table.concat(checks) .. string.sub(zone, at + 1) .. string.sub(body, label + 1)
  end))
end

local function rewrite(code)
  local n
  -- Renamed text members reach their native member.
  for stem, member in pairs(renamed_texts) do
    code, n = string.gsub(code, "(static int tolua_[gs]et_" .. stem .. "%(lua_State%* tolua_S%)\n)(%b{})", function(head, body)
      return head .. string.gsub(body, "self%->[%w_]+([^%w_])", "self->" .. member .. "%1")
    end)
    assert(n == 2, "the accessors of the renamed text " .. stem .. " were not found")
  end
  -- Pointer parameters given a buffer: the call takes the buffer, its first value goes back.
  for name, buffer in pairs(value_buffers) do
    local class, member = string.match(name, "([%w_]+)::([%w_]+)")
    code, n = string.gsub(code, "(static int tolua_[%w_]-_" .. class .. "_" .. member .. "%d%d%(lua_State%* tolua_S%)\n)(%b{})",
                          function(head, body)
      body = string.gsub(body, "([(,])&" .. buffer.arg .. "([,)])", "%1" .. buffer.arg .. "_values%2")
      body = string.gsub(body, "%(([%w_]+)%)" .. buffer.arg .. "%)", "(%1)" .. buffer.arg .. "_values[0])")
      return head .. body
    end)
    assert(n > 0, "the function " .. name .. " of a value buffer was not found")
  end
  -- No date: the same package gives the same file.
  code = string.gsub(code, "(Generated automatically by [^\n]-) on [^\n]*%.", "%1.")
  -- Checks that always hold: self, index range.
  code = string.gsub(code, "#ifndef TOLUA_RELEASE\n(%s*if %(!self%) tolua_error[^\n]*\n)#endif\n", "%1")
  code = string.gsub(code, "#ifndef TOLUA_RELEASE\n(%s*tolua_Error tolua_err;\n)(%s*if %(!self%) tolua_error[^\n]*\n)",
                     "%2#ifndef TOLUA_RELEASE\n%1")
  code = string.gsub(code, "#ifndef TOLUA_RELEASE\n( if %(tolua_index<0[^\n]*)\n%s*(tolua_error[^\n]*\n)#endif\n", "%1 %2")
  -- The error raised for a null self does not come back; the return says so to the optimiser, which would
  -- otherwise follow the call on with a null self (and warn of writes through it).
  code = string.gsub(code, "(\n%s*)if %(!self%) (tolua_error%(tolua_S,[^\n]-%);)\n", "%1if (!self) { %2 return 0; }\n")
  -- A Lua error leaves a bound function by a long jump, past the destructors of its locals: the text arguments
  -- (std::string) are made last, after every check that raises (the self check, object arguments of the wrong
  -- class), so that a refused call leaks nothing.
  code = string.gsub(code, "(int tolua_[%w_]+%(lua_State%* tolua_S%)\n)(%b{})", function(head, body)
    local _, open = string.find(body, "\n {\n", 1, true)
    if not open then return head .. body end
    local call = string.find(body, "\n  {\n", open, true)
    if not call then return head .. body end
    local texts, others = {}, {}
    for line in string.gmatch(string.sub(body, open + 1, call), "[^\n]*\n") do
      if string.find(line, "^  [%w_: ]*std::string [%w_]+ = %(%([%w_: ]*std::string%)  toLua[%w_]+Arg%(") then
        texts[#texts + 1] = line
      else others[#others + 1] = line end
    end
    if #texts == 0 then return head .. body end
    return head .. string.sub(body, 1, open) .. table.concat(others) .. table.concat(texts) .. string.sub(body, call + 1)
  end)
  -- Fixed text buffers: bounded, terminated copy (nil stores "").
  code = string.gsub(code,
    "strncpy%(%(char%*%)%s*([^,]-),%(const char%*%)tolua_tostring%(tolua_S,(%d+),0%),([^;]-)%-1%);",
    "tolua_copytext2((char*)%1,%3,tolua_tostring2(tolua_S,%2));")
  -- Fixed text buffers are read up to their bound (wire texts need not end in NUL).
  code = string.gsub(code, "tolua_pushstring%(tolua_S,%(const char%*%)(self%->[%w_]+)%);", "tolua_pushtext2(tolua_S,%1);")
  -- Text properties read through a getter keep every byte (zero bytes too).
  code = string.gsub(code, "tolua_pushcppstring%(tolua_S,%(const char%*%)(self%->[%w_]+%(%))%);",
                     "tolua_pushbytes2(tolua_S,%1);")
  -- Callbacks: a Lua function or nil, referenced while the native side holds it.
  code = string.gsub(code, "tolua_isusertype%(tolua_S,(%d+),\"LuaFunction\",%d+,&tolua_err%)",
                     "(lua_isnoneornil(tolua_S,%1) || lua_isfunction(tolua_S,%1))")
  code = string.gsub(code, "%*%(%(LuaFunction%*%)%s*tolua_tousertype%(tolua_S,(%d+),[^;\n]-%)%)",
                     "tolua_tofunction2(tolua_S,%1)")
  -- Objects by value with a declared default (callbacks left out): the default when the argument is absent.
  code = string.gsub(code,
    "%*%(%(%s*([^()]-)%*%)%s*tolua_tousertype%(tolua_S,(%d+),%(void%*%)&%(const [^()]-%)([^;\n]-)%)%)",
    "tolua_tovalueor2<%1>(tolua_S,%2,\"%1\",%3)")
  -- Objects by value or by reference: never a null dereference.
  code = string.gsub(code, "%*%(%(%s*(" .. cast_type .. ")%*%)%s*tolua_tousertype%(tolua_S,(%d+),[^;\n]-%)%)",
                     "*((%1*) tolua_tovalue2(tolua_S,%2))")
  -- Members held by value: a fresh box aliasing them, kept out of the pointer cache (a cached box of a first
  -- member would retype its record's own box).
  code = string.gsub(code, "tolua_pushusertype%(tolua_S,%(void%*%)&(self%->[^,]-),", "tolua_pushmember2(tolua_S,(void*)&%1,")
  -- Members read through a getter (properties): an owned copy of what it answers.
  code = string.gsub(code, "tolua_pushmember2%(tolua_S,%(void%*%)&(self%->[%w_]+%(%)),\"([^\"]+)\"%);", function(call, name)
    name = string.gsub(name, "^const ", "")
    return "tolua_pushvalue2<" .. name .. ">(tolua_S," .. call .. ",\"" .. name .. "\");"
  end)
  -- Objects a bound constructor makes are the script's: recorded, so that only they are ended by delete or
  -- collected by Lua.
  code, n = string.gsub(code, "(Mtolua_new%b();\n%s*)tolua_pushusertype%(tolua_S,%(void%*%)tolua_ret,(\"[^\"]+\")%);",
                        "%1tolua_pushmade2(tolua_S,tolua_ret,%2,false);")
  assert(n > 0 and not string.find(code, "Mtolua_new%b();\n%s*tolua_pushusertype%(tolua_S,%(void%*%)"),
         "a constructor's push was not found")
  -- The object is the binding's until its box holds it (a Lua error on the way ends it); new_local's box is Lua's.
  code = string.gsub(code, "tolua_pushmade2%(tolua_S,tolua_ret,(\"[^\"]+\"),false%);\n%s*tolua_register_gc%(tolua_S,lua_gettop%(tolua_S%)%);",
                     "tolua_pushmade2(tolua_S,tolua_ret,%1,true);")
  -- Engine objects by reference id; a constructor's object stays a plain box that Lua may collect.
  for _, class in ipairs(ref_classes) do
    for _, spelled in ipairs({ class, "const " .. class }) do
      code = string.gsub(code, "tolua_pushusertype%(tolua_S,%(void%*%)([^,\n]-),(\"" .. spelled .. "\")%);(\n[^\n]*)",
                         function(pointer, name, following)
        if string.find(following, "tolua_register_gc", 1, true) then return nil end
        return "tolua_pushusertype_ref_check(tolua_S," .. pointer .. "," .. name .. ");" .. following
      end)
    end
  end
  -- 64-bit members take a Lua number as well as an "__int64".
  code = string.gsub(code, "(self%->[^\n=]-= )%*%(%(__int64%*%) tolua_tovalue2%(tolua_S,(%d+)%)%)",
                     "%1tolua_toint64_2(tolua_S,%2)")
  -- A command parameter: a text (or nil); a box's object or an address the script chose would be read as the
  -- command text. An overload's test takes a text there too.
  code = string.gsub(code, "(\nstatic int tolua_[%w_]+%(lua_State%* tolua_S%)\n)(%b{})", function(head, body)
    body = string.gsub(body, "void%* (%a+) = %(%(void%*%)%s*tolua_touserdata%(tolua_S,(%d+),0%)%);", function(name, at)
      if name ~= "command" and name ~= "answer" then return nil end
      body = string.gsub(body, "tolua_isuserdata%(tolua_S," .. at .. ",", "tolua_isstring(tolua_S," .. at .. ",")
      return "void* " .. name .. " = tolua_tocommand2(tolua_S," .. at .. ");"
    end)
    return head .. body
  end)
  -- A void* parameter: the object a box holds (not the box), or nil; never an address the script chose.
  code = string.gsub(code, "tolua_touserdata%(tolua_S,(%d+),0%)", "tolua_touserdata2(tolua_S,%1)")
  -- An array member's object: the pointer its proxy holds (null once the object ended), never a field a script
  -- could set.
  code, n = string.gsub(code,
    "\n%s*lua_pushstring%(tolua_S,\"%.self\"%);\n%s*lua_rawget%(tolua_S,1%);\n%s*self = %(([^()]-)%)%s*lua_touserdata%(tolua_S,%-1%);",
    "\n self = (%1) tolua_arrayself2(tolua_S,1);")
  assert(not string.find(code, "\".self\"", 1, true), "an array accessor still reads the field .self")
  -- Arrays of records: elements read checked, written back as owned copies their type's collector deletes.
  code = string.gsub(code, "%*%(%(([^()]-)%*%)%s*tolua_tofieldusertype%(tolua_S,(%d+),([^,]-),0%)%)",
                     "tolua_tofieldvalue2<%1>(tolua_S,%2,%3,\"%1\")")
  code = string.gsub(code,
    "{\n#ifdef __cplusplus\n%s*void%* tolua_obj = Mtolua_new%(%(([^\n]-)%)%(([^\n]-)%)%);\n%s*tolua_pushfieldusertype_and_takeownership%(tolua_S,(%d+),([^,]-),tolua_obj,\"([^\"]*)\"%);\n.-#endif\n%s*}",
    "tolua_pushfieldvalue2<%1>(tolua_S,%3,%4,%2,\"%5\");")
  -- Conversions.
  code = string.gsub(code, "tolua_tousertype%(tolua_S,(%d+),0%)", "tolua_tousertype2(tolua_S,%1)")
  -- Object parameters: an object of an unrelated class is refused (the callee would use its bytes as the class).
  code = string.gsub(code, "%(%s*(" .. cast_type .. ")%*%)%s*tolua_tousertype2%(tolua_S,(%d+)%)", "(%1*) tolua_toclass2(tolua_S,%2,\"%1\")")
  code = string.gsub(code, "%*%(%(%s*(" .. cast_type .. ")%*%) tolua_tovalue2%(tolua_S,(%d+)%)%)",
                     "tolua_tovalue2<%1>(tolua_S,%2,\"%1\")")
  code = string.gsub(code, "tolua_tostring%(tolua_S,(%d+),[^;\n]-%)%)", "tolua_tostring2(tolua_S,%1))")
  code = string.gsub(code, "tolua_tocppstring%(tolua_S,(%d+),[^;\n]-%)%)", "toLuaStringArg(tolua_S,%1))")
  code = string.gsub(code, "%(([%w_: ]-)%)%s*tolua_tonumber%(tolua_S,", "tolua_tonumber2<%1>(tolua_S,")
  -- Enumerations: through their underlying type (tolua++ converts to int, then casts).
  code = string.gsub(code, "%(([%w_:]+)%) tolua_tonumber2<int>%(tolua_S,", function(type)
    if type == "int" then return nil end
    return "tolua_toenum2<" .. type .. ">(tolua_S,"
  end)
  -- Bytes with their size (a "message", "data", "bytes" or "text" parameter and a "size" or "length" after it): the
  -- size is checked against the text the script passed; a void* one takes a text as well.
  code = string.gsub(code, "(\nstatic int tolua_[%w_]+%(lua_State%* tolua_S%)\n)(%b{})", function(head, body)
    for _, bytes in ipairs{"message", "data", "bytes", "text"} do
      local index = string.match(body, "%* " .. bytes .. " = %(%([^()]-%)%s*tolua_to%w+2%(tolua_S,(%d+)%)%);")
      if index then
        for _, size in ipairs{"size", "length"} do
          local line = "\n%s*int " .. size .. " = %(tolua_tonumber2<int>%(tolua_S,(%d+),0%)%);"
          local at = string.match(body, line)
          if at and tonumber(at) > tonumber(index) then
            body = string.gsub(body, "(\n%s*int " .. size .. " = [^\n]*)", "%1\n  tolua_checkbytes2(tolua_S," .. index .. "," .. size .. ");", 1)
            body = string.gsub(body, "(" .. bytes .. " = %(%([^()]-%)%s*)tolua_touserdata2%(tolua_S," .. index .. "%)",
                               "%1tolua_tostring2(tolua_S," .. index .. ")")
            body = string.gsub(body, "tolua_isuserdata%(tolua_S," .. index .. ",", "tolua_isstring(tolua_S," .. index .. ",")
            return head .. body
          end
        end
      end
    end
    return head .. body
  end)
  -- Names of files and folders to read from: through the rule of names from data.
  local function names_file(name)
    return name == "file" or name == "fileName" or name == "path" or name == "base" or name == "folder" or
           string.find(name, "[%l%d]File$") ~= nil or string.find(name, "[%l%d]Path$") ~= nil or
           string.find(name, "FileName$") ~= nil or string.find(name, "[%l%d]Folder$") ~= nil
  end
  local function listed(cname, name)
    for key, names in pairs(file_names) do
      if names[name] and (string.find(cname, "_" .. key .. "%d%d$") or string.find(cname, "^tolua_[gs]et_" .. key .. "$")) then
        return true
      end
    end
    return false
  end
  code = string.gsub(code, "(\nstatic int (tolua_[%w_]+) ?%(lua_State%* tolua_S%)\n)(%b{})", function(head, cname, body)
    if string.find(body, "tolua_writablepath2", 1, true) then return nil end
    body = string.gsub(body, "(const char%* ([%w_]+) = %(%(const char%*%)%s*)tolua_tostring2%(", function(lead, name)
      if names_file(name) or listed(cname, name) then return lead .. "tolua_filename2(" end
    end)
    body = string.gsub(body, "(std::string ([%w_]+) = %(%([%w: ]-%)%s*)toLuaStringArg%(", function(lead, name)
      if names_file(name) or listed(cname, name) then return lead .. "toLuaFileNameArg(" end
    end)
    if string.find(cname, "^tolua_set_") then
      body = string.gsub(body, "([%w_]+)( = %(%([%w: ]-%)%s*)toLuaStringArg%(", function(name, lead)
        if names_file(name) or listed(cname, "") then return name .. lead .. "toLuaFileNameArg(" end
      end)
      body = string.gsub(body, "(tolua_copytext2%(%(char%*%)%s*self%->([%w_]+),[^;\n]-)tolua_tostring2%(", function(lead, name)
        if names_file(name) or listed(cname, "") then return lead .. "tolua_filename2(" end
      end)
    end
    return head .. body
  end)
  -- The data of a refresh (a view reads it as the class its kind carries): nil, or an object of that class.
  code = string.gsub(code, "(\nstatic int tolua_[%w_]+%(lua_State%* tolua_S%)\n)(%b{})", function(head, body)
    local data = "void%* ([%w_]+) = %(%(void%*%)%s*tolua_touserdata2%(tolua_S,(%d+)%)%);"
    return head .. string.gsub(body, data, function(name, at)
      local kind = tonumber(at) - 1
      if not string.find(body, "tolua_toenum2<eVantorDataType>(tolua_S," .. kind .. ",", 1, true) then return nil end
      return "void* " .. name .. " = tolua_torefreshdata2(tolua_S," .. kind .. "," .. at .. ");"
    end)
  end)
  -- Read-only variables: an assignment raises an error (it would otherwise hide the variable).
  code = string.gsub(code, "(tolua_variable%(tolua_S,\"[%w_]+\",[%w_]+),NULL%);", "%1,tolua_readonly_set2);")
  -- The JSON library: the nodes a script makes are its own; what ends, attaches or replaces a node is checked
  -- (LuaJson).
  if string.find(code, "cJSON_Parse(value)", 1, true) then
    code, n = string.gsub(code, "%(cJSON%*%)%s*cJSON_Parse%(", "(cJSON*) tolua_jsonparse2(tolua_S,")
    assert(n == 1, "the JSON parse was not found")
    code = string.gsub(code, "%(cJSON%*%)%s*(cJSON_Create%w+%b())", "(cJSON*) tolua_jsonown2(tolua_S,%1)")
    code = string.gsub(code, "%(cJSON%*%)%s*(cJSON_Detach%w+%b())", "(cJSON*) tolua_jsonown2(tolua_S,%1)")
    code, n = string.gsub(code, "%(const char%*%)%s*cJSON_GetErrorPtr%(%)", "(const char*) tolua_jsonerror2()")
    assert(n == 1, "the JSON error position was not found")
    for _, name in ipairs({"Delete", "AddItemToArray", "AddItemToObject", "AddItemReferenceToArray",
                           "AddItemReferenceToObject", "DeleteItemFromArray", "DeleteItemFromObject",
                           "ReplaceItemInArray", "ReplaceItemInObject", "InitHooks"}) do
      code, n = string.gsub(code, "\n(%s*)cJSON_" .. name .. "%(", "\n%1tolua_json_" .. name .. "(tolua_S,")
      assert(n == 1, "the JSON function " .. name .. " was not found")
    end
  end
  -- Texts the JSON printers allocate: pushed, then freed (also when the push fails).
  code = string.gsub(code, "char%* tolua_ret = %(char%*%)%s*(cJSON_Print%w*%b());\n%s*tolua_pushstring%(tolua_S,%(const char%*%)tolua_ret%);",
                     "tolua_pushjsontext2(tolua_S,%1);")
  -- Results by value (64-bit integers among them): an owned copy deleted by its type's collector.
  code = string.gsub(code,
    "{\n#ifdef __cplusplus\n%s*void%* tolua_obj = Mtolua_new%(%(([^\n]-)%)%(tolua_ret%)%);\n%s*tolua_pushusertype%(tolua_S,tolua_obj,\"([^\"]*)\"%);\n.-#endif\n%s*}",
    function(type, name)
      -- tolua++ drops a const inside template arguments: such a type is taken as the result names it.
      if string.find(name, "<const ", 1, true) then type = name end
      return "tolua_pushvalue2<" .. type .. ">(tolua_S,tolua_ret,\"" .. name .. "\");"
    end)
  -- The copy is made on the heap straight from the call, and is the binding's until its box holds it (no local of
  -- the call owns memory a Lua error would lose).
  code = string.gsub(code, "\n(%s*)([^\n]-) tolua_ret = %(%2%)%s*([^\n]-);\n%s*tolua_pushvalue2<([^\n]-)>%(tolua_S,tolua_ret,(\"[^\"]*\")%);",
                     "\n%1tolua_pushnew2(tolua_S,new %4((%2) %3),%5);")
  code = string.gsub(code, "tolua_pushvalue2<(" .. cast_type .. ")>%(tolua_S,([^;\n]-),(\"[^\"\n]*\")%);", "tolua_pushnew2(tolua_S,new %1(%2),%3);")
  assert(not string.find(code, "tolua_pushvalue2<", 1, true), "a value is pushed from a local copy")
  -- Collectors written for types that are not classes are never used: drop them.
  local collector_uses = {}
  for name in string.gmatch(code, "tolua_collect_[%w_]+") do
    collector_uses[name] = (collector_uses[name] or 0) + 1
  end
  code = string.gsub(code, "\nstatic int (tolua_collect_[%w_]+) %(lua_State%* tolua_S%)\n%b{}\n", function(name)
    if collector_uses[name] <= 1 then return "\n" end
  end)
  -- Debug-only member functions: their definitions and registrations vanish with NDEBUG.
  for _, entry in ipairs(debug_only) do
    local stem = "tolua_[%w_]-_" .. entry[1] .. "_" .. entry[2] .. "%d%d"
    code, n = string.gsub(code, "#ifndef TOLUA_DISABLE_(" .. stem .. ")\n", "#if !defined(TOLUA_DISABLE_%1) && !defined(NDEBUG)\n")
    assert(n > 0, "the debug-only function " .. entry[1] .. "::" .. entry[2] .. " was not found")
    code, n = string.gsub(code, "\n( *tolua_function%(tolua_S,\"" .. entry[2] .. "\"," .. stem .. "%);)",
                          "\n#ifndef NDEBUG\n%1\n#endif")
    assert(n > 0, "the registration of " .. entry[1] .. "::" .. entry[2] .. " was not found")
  end
  -- The hand-written openers after the pass.
  if #after_open > 0 then
    local calls = {}
    for _, name in ipairs(after_open) do calls[#calls + 1] = " " .. name .. "(tolua_S);\n" end
    code, n = string.gsub(code, "(\n tolua_endmodule%(tolua_S%);\n)( return 1;\n}\n)",
                          "%1" .. string.gsub(table.concat(calls), "%%", "%%%%") .. "%2", 1)
    assert(n == 1, "the open function was not found")
  end
  -- delete and the collectors end only what the script made, never a process-wide instance (see LuaObjectLife).
  code = string.gsub(code, "(\nstatic int tolua_[%w_]+_delete00%(lua_State%* tolua_S%)\n)(%b{})", function(head, body)
    local type = string.match(body, "tolua_toclass2%(tolua_S,1,(\"[^\"]+\")%)")
    assert(type, "the object of a delete was not found")
    return head .. string.gsub(body, "Mtolua_delete%(self%);", "tolua_delete2(tolua_S,self," .. type .. ");")
  end)
  code = string.gsub(code, "(\nstatic int tolua_collect_[%w_]+ %(lua_State%* tolua_S%)\n)(%b{})", function(head, body)
    local type = string.match(body, "tolua_toclass2%(tolua_S,1,(\"[^\"]+\")%)")
    assert(type, "the object of a collector was not found")
    return head .. string.gsub(body, "Mtolua_delete%(self%);", "tolua_collect2(tolua_S,self," .. type .. ");")
  end)
  assert(not string.find(code, "Mtolua_delete"), "a deletion outside delete and the collectors")
  -- Checks before conversions (tolua++'s own checks, compiled out, go first).
  code = string.gsub(code, "\n#ifndef TOLUA_RELEASE\n.-\n#endif\n", "\n")
  assert(not string.find(code, "TOLUA_RELEASE\n", 1, true), "a block under TOLUA_RELEASE is left")
  code = checks_first(code)
  -- What a call owns lives in Lua values on the stack (tolua_newlocal2, made before the value) or is a heap copy
  -- the binding registers at once, so a Lua error (out of memory at a push) that leaves the call loses nothing.
  local function hold(pattern, type)
    code = string.gsub(code, pattern, function(lead, name, value)
      return "\n" .. lead .. type .. "& " .. name .. " = tolua_newlocal2<" .. type .. ">(tolua_S); " .. name .. " = " ..
             value .. ";"
    end)
  end
  hold("\n(%s*)[%w_: ]*std::string ([%w_]+) = %(%([%w_: ]*std::string%)%s*(toLua%w+Arg%(tolua_S,%d+%))%);", "std::string")
  hold("\n(%s*)[%w_: ]*std::string (tolua_ret) = %([%w_: ]*std::string%)%s*([^\n]-);", "std::string")
  hold("\n(%s*)LuaFunction ([%w_]+) = (tolua_tofunction2%(tolua_S,%d+%));", "LuaFunction")
  code = string.gsub(code, "\n(%s*)[^\n=%s][^\n=]- ([%w_]+) = tolua_tovalue(o?r?)2<", "\n%1auto&& %2 = tolua_argvalue%32<")
  -- A call that holds locals ends them as it returns (its results above them).
  code = string.gsub(code, "(\nstatic int tolua_[%w_]+%(lua_State%* tolua_S%)\n)(%b{})", function(head, body)
    if not string.find(body, "tolua_newlocal2<", 1, true) and not string.find(body, "tolua_argvalue", 1, true) then
      return nil
    end
    local ended
    body, ended = string.gsub(body, "\n return (%d+);\n", "\n return tolua_endlocals2(tolua_S,%1);\n", 1)
    assert(ended == 1, "the return of a call holding locals was not found")
    return head .. body
  end)
  code = string.gsub(code, "(tolua_json%a+2%(tolua_S,[^\n]-%);\n%s*)tolua_pushobject2%(tolua_S,tolua_ret,\"cJSON\"%);",
                     "%1tolua_pushjson2(tolua_S,tolua_ret);")
  for _, owner in ipairs({"std::string ", "LuaFunction ", "std::function<"}) do
    local at = string.find(code, "\n%s*[%w_: ]*" .. owner .. "[^\n&=]-[%w_]+ = ")
    assert(not at, "a local of a bound call owns memory: " .. string.sub(code, at or 1, (at or 1) + 80))
  end
  -- Overload tests and arrays of numbers read tables raw (tolua++'s own forms read through metatables).
  code = string.gsub(code, "tolua_isusertype%(tolua_S,", "tolua_isusertype2(tolua_S,")
  code = string.gsub(code, "tolua_isnumberarray%(tolua_S,", "tolua_isnumberarray2(tolua_S,")
  code = string.gsub(code, "%(%(([%w_ ]+)%)%s*tolua_tofieldnumber%(tolua_S,", "((%1) tolua_tofieldnumber2(tolua_S,")
  code = string.gsub(code, "tolua_pushfieldnumber%(tolua_S,", "tolua_pushfieldnumber2(tolua_S,")
  for _, reader in ipairs({"tolua_isusertype%(", "tolua_isusertypearray%(", "tolua_isnumberarray%(", "tolua_isstringarray%(",
                           "tolua_isbooleanarray%(", "tolua_istablearray%(", "tolua_tofield[%l_]+%(", "tolua_pushfield[%l_]+%(",
                           "lua_gettable%(", "lua_settable%(", "lua_getfield%(", "lua_setfield%(", "tolua_tovalueclass2%("}) do
    local at = string.find(code, "[^%w_]" .. reader)
    assert(not at, "a reader that may run script code, or an unchecked conversion, is left: " ..
                   string.sub(code, at or 1, (at or 1) + 80))
  end
  -- Every other object pushed: an engine object among them is followed to its end (its box is then emptied).
  code, n = string.gsub(code, "tolua_pushusertype%(tolua_S,%(void%*%)%s*([^;\n]-),%s*(\"[^\"\n]+\")%);",
                        "tolua_pushobject2(tolua_S,%1,%2);")
  -- A factory's new object is the script's (Lua collects it), as a constructor's is.
  for _, name in ipairs(factories) do
    local stem = string.gsub(name, "::", "_")
    code, n = string.gsub(code, "(\nstatic int tolua_[%w_]-_" .. stem .. "%d%d%(lua_State%* tolua_S%)\n)(%b{})", function(head, body)
      return head .. string.gsub(body, "tolua_pushobject2%(tolua_S,tolua_ret,(\"[^\"]+\")%);", "tolua_pushmade2(tolua_S,tolua_ret,%1,true);")
    end)
    assert(n > 0, "the factory " .. name .. " of a $made line was not found")
  end
  -- Results that lie inside an engine object are aliases of its box (followed).
  for name, holder in pairs(holders) do
    local stem = string.gsub(name, "::", "_")
    code, n = string.gsub(code, "(\nstatic int tolua_[%w_]-_" .. stem .. "%d%d%(lua_State%* tolua_S%)\n)(%b{})", function(head, body)
      return head .. string.gsub(body, "tolua_pushobject2%(tolua_S,tolua_ret,(\"[^\"]+\")%);",
                                 "tolua_pushinside2(tolua_S,tolua_ret,%1," .. holder[1] .. ",\"" .. holder[2] .. "\");")
    end)
    assert(n > 0, "the function " .. name .. " of an $inside line was not found")
  end
  -- Objects of static storage (globals, static members) live while the process runs.
  code = string.gsub(code, "tolua_pushobject2%(tolua_S,&([%w_:]+),", function(name)
    if name ~= "tolua_ret" then return "tolua_pushstatic2(tolua_S,&" .. name .. "," end
  end)
  -- What a member function or variable answers: a pointer into its object is an alias of the object's box.
  code = string.gsub(code, "(\nstatic int tolua_[%w_]+%(lua_State%* tolua_S%)\n)(%b{})", function(head, body)
    if not string.find(body, "%* self[ ;=]") then return nil end
    return head .. string.gsub(body, "tolua_pushobject2%(tolua_S,([^;\n]-),(\"[^\"\n]+\")%);",
                               "tolua_pushresult2(tolua_S,%1,%2,self);")
  end)
  -- The declared lives; an object of an owner's life is read from its owner only (a member function or variable).
  local life_kinds = { process = "tolua_processlife2", owner = "tolua_ownerlife2", opaque = "tolua_opaquelife2" }
  local declared = {}
  for class, kind in pairs(lives) do
    declared[#declared + 1] = "template <>\nstruct tolua_boxlife2<" .. class .. "> : std::integral_constant<int, " ..
                              life_kinds[kind] .. "> {};\n"
  end
  table.sort(declared)
  for type in string.gmatch(code, "tolua_pushobject2%(tolua_S,[^;\n]-,\"([^\"\n]+)\"%);") do
    assert(lives[(string.gsub(type, "^const ", ""))] ~= "owner",
           "an object of the owner's life " .. type .. " is read where its owner is unknown")
  end
  code, n = string.gsub(code, "\n/%* function to release collected object via destructor %*/\n", function(marker)
    return "\n/* The lives the package declares ($life lines). */\n" .. table.concat(declared) .. marker
  end, 1)
  assert(n == 1, "the head of the binding was not found")
  -- Functions a script may not call (they end an object the process shares, or the process): the name stays
  -- bound, every form raises a Lua error.
  for _, entry in ipairs(refused) do
    local stem = "tolua_[%w_]-_" .. entry[1] .. "_" .. entry[2] .. "%d%d"
    local message = entry[1] .. "." .. entry[2] .. ": " .. entry[3]
    code, n = string.gsub(code, "(\nstatic int " .. stem .. "%(lua_State%* tolua_S%)\n)%b{}", function(head)
      return head .. "{\n return luaL_error(tolua_S,\"%s\",\"" .. message .. "\");\n}"
    end)
    assert(n > 0, "the refused function " .. entry[1] .. "::" .. entry[2] .. " was not found")
  end
  -- No process-wide instance is purged by a script, whatever the class.
  for name, body in string.gmatch(code, "\nstatic int (tolua_[%w_]-_purgeSharedClass%d%d)%(lua_State%* tolua_S%)\n(%b{})") do
    assert(string.find(body, "luaL_error", 1, true), "a bound purgeSharedClass is not refused: " .. name)
  end
  -- The conversions of each bound class (by its native name) and of each engine type (a class only declared, or
  -- no class, has none), beside its registration.
  code, n = string.gsub(code, '(\n( *)tolua_cclass%(tolua_S,"[^"\n]*","([^"\n]+)",[^\n]*%);)', '%1\n%2tolua_classcasts2<%3>(tolua_S,"%3");')
  assert(n > 0, "no class registration was found")
  code = string.gsub(code, '(\n( *)tolua_usertype%(tolua_S,"((%w+)::[^"\n]+)"%);)', function(line, indent, name, space)
    if space ~= "gfx" and space ~= "q7" then return nil end
    return line .. "\n" .. indent .. "tolua_classcasts2<" .. name .. ">(tolua_S,\"" .. name .. "\");"
  end)
  -- The types' metatables are made at their final size (LuaTypeTables).
  code, n = string.gsub(code, "(\nstatic void tolua_reg_types %(lua_State%* tolua_S%)\n)(%b{})", function(head, body)
    body = string.gsub(body, "\n( *)tolua_usertype%(tolua_S,", "\n%1tolua_usertype2(tolua_S,")
    return head .. string.gsub(body, "\n}$", "\n tolua_usertypes_done2(tolua_S);\n}")
  end)
  assert(n == 1, "the type registration was not found")
  code = string.gsub(code, '#include "tolua%+%+%.h"', '%0\n#include "script/binding/LuaTypeTables.h"', 1)
  code = bounds_rewrite(code)
  -- The holders of a call's locals stand above its arguments: an argument read after the first holder is read by
  -- its place among the arguments the call got (one it did not get is absent, never a holder). (Last, as the
  -- rewrites above read the arguments' indexes.)
  code = string.gsub(code, "(\nstatic int tolua_[%w_]+%(lua_State%* tolua_S%)\n)(%b{})", function(head, body)
    local first = string.find(body, "tolua_newlocal2<", 1, true)
    local value = string.find(body, "tolua_argvalue", 1, true)
    if value and (not first or value < first) then first = value end
    local held = string.find(body, "tolua_holdcall2(", 1, true)
    if held and (not first or held < first) then first = held end
    if not first then return nil end
    local line = first
    while string.sub(body, line, line) ~= "\n" do line = line - 1 end
    local function by_place(fn, at, stop)
      if fn == "tolua_endlocals2" then return nil end  -- a count of results
      return fn .. "(tolua_S,tolua_arg2(tolua_S,tolua_args," .. at .. ")" .. stop
    end
    local after = string.gsub(string.sub(body, line), "([%w_]+%b<>)%(tolua_S,(%d+)([,%)])", by_place)
    after = string.gsub(after, "([%w_]+)%(tolua_S,(%d+)([,%)])", by_place)
    if not string.find(after, "tolua_arg2(", 1, true) then return nil end
    return head .. "{\n const int tolua_args = lua_gettop(tolua_S);" .. string.sub(body, 2, line - 1) .. after
  end)
  -- Unchecked first forms: everything still under TOLUA_RELEASE goes.
  code = string.gsub(code, '#include "tolua%+%+%.h"', "#define TOLUA_RELEASE\n%0", 1)
  return code
end

-- ======== What a script may make the process keep (its own annotations, rewrite and checks) ========
--   * a setter, adder or constructor (a function named set*, add*, insert*, push*, append*, register*, attach*,
--     init*, create*, new*) that takes an object pointer, and every writable object-pointer variable, takes the
--     object through tolua_tokept2 (LuaScriptBounds): an object the script made, or a part of one, is refused, as
--     the holder would keep a pointer the script may free; the game's own objects and engine objects pass;
--   * "$keeps_copy CLASS::NAME REASON" lines name such functions that only copy what the pointer points at (or use
--     it during the call alone): their pointers are taken as any other. A line naming no such function fails the
--     generation.
--   * every bound call holds the engine objects among self and its object arguments (tolua_holdcall2, a held
--     local: released as the call returns, or when Lua collects it after a Lua error), so none ends under the
--     call that uses it, whatever the call does (a method that releases its own object);
--   * every object place of a member function, and every pointer variable, keeps the engine object it is given
--     for its object (tolua_keep2, whatever the function's name): a place keeps its latest object, a list adder
--     up to its list count; the keeps end with the holder (an engine object's end notification, the binding's
--     end of an object the script made; never for a process-wide object). Static functions and constructors
--     keep nothing past the call. A const reference's source (a copy) and a $keeps_copy function keep nothing;
--   * a list adder counts its entry after every check and conversion of its call (a refused call spends nothing).

--   * a function that takes an address (a text parameter, char*, std::string or Q7String, whose name holds one by
--     the rule of names_address), sets one (set* or Set* and a name the rule takes) or whose name starts with
--     "connect" must be named by a line "$outside CLASS::NAME master HOST PORT" (the address must be a master server
--     of the configuration: tolua_configuredmaster2), "$outside CLASS::NAME url URL" (an address on a server the
--     configuration names: tolua_configuredurl2), "$outside CLASS::NAME link ARG" (the same for a text the game opens
--     as an address, other texts pass: tolua_configuredlink2), "$outside_none CLASS::NAME REASON" (it reaches nothing
--     outside) or "$refused"; one that is not fails the generation; the gates read the script's values before any
--     conversion; "$outside" lines may name functions the rule does not take (a link action's value);
--   * a writable text variable that holds an address (by the same rule of names, and those of "$outside CLASS::VAR
--     link|host" lines) is written through a gate: a text the game could open as an address must be on a server the
--     configuration names (tolua_configuredlink2; the host gate tolua_configuredhost2 for a name ending in IP, Host
--     or Addr: a master server's host), "" and other texts pass; "$outside_none CLASS::VAR REASON" lines name those
--     that the game opens nowhere;
--   * every text argument of every bound function, and every writable std::string variable, is at most its bound
--     long, checked before any conversion (tolua_textbound2): the bound of a "$text_bound CLASS::NAME LIMIT REASON"
--     line, else the longest text a message carries (kLuaTextLimit); fixed text members are bounded by their size;
--   * every list adder (a function named add*, insert*, push* or append*) is named by a line
--     "$count_bound CLASS::NAME LIMIT REASON" (the entries the scripts add through it are counted in the state and
--     refused past LIMIT: tolua_countadd2), "$count_bound_each CLASS::NAME LIMIT REASON" (the same counted for each
--     object, its box at 1, for lists that live and end with their object: tolua_countaddeach2) or
--     "$count_none CLASS::NAME REASON" (it fills no list of records: a node
--     of the engine's tree, a counter, a fixed slot); NAME "*" stands for every adder of the class that no other
--     line names. An adder named by no line, and a line naming no adder, fail the generation. Lines may name other
--     functions too: the setters that file an entry under a key the script chooses.

-- "CLASS::NAME" of the functions that copy what their pointers point at.
local keeps_copy = {}
-- "CLASS::NAME" of the functions that take an address: { gate = "master" | "url" | false, args = { ... } }.
local outside = {}
local refused_names = {}
-- "CLASS::NAME" of functions and variables with their own text bound: the bound (a C++ expression).
local text_bounds = {}
-- "CLASS::NAME" (NAME may be "*") of the list adders: { limit = C++ expression } or { limit = false } (no list).
local count_bounds = {}

function bounds_preprocess(p)
  p.code = string.gsub(p.code, "\n%s*%$keeps_copy%s+([%w_]+::[%w_]+)[^\n]*", function(name)
    keeps_copy[name] = false
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$outside%s+([%w_]+::[%w_]+)%s+(%a+)[ \t]*([%w_]*)[ \t]*([%w_]*)[^\n]*",
                       function(name, gate, first, second)
    assert(gate == "master" or gate == "url" or gate == "link" or gate == "host",
           "an $outside line names no gate: " .. name)
    outside[name] = { gate = gate, args = { first, second } }
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$text_bound%s+([%w_]+::[%w_]+)%s+([%w_:]+)[^\n]*", function(name, limit)
    text_bounds[name] = { limit = limit }
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$count_bound%s+([%w_]+::[%w_*]+)%s+([%w_:]+)[^\n]*", function(name, limit)
    count_bounds[name] = { limit = limit }
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$count_bound_each%s+([%w_]+::[%w_*]+)%s+([%w_:]+)[^\n]*", function(name, limit)
    count_bounds[name] = { limit = limit, each = true }
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$count_none%s+([%w_]+::[%w_*]+)[^\n]*", function(name)
    count_bounds[name] = { limit = false }
    return "\n"
  end)
  p.code = string.gsub(p.code, "\n%s*%$outside_none%s+([%w_]+::[%w_]+)[^\n]*", function(name)
    outside[name] = { gate = false }
    return "\n"
  end)
  for name in string.gmatch(p.code, "\n%s*%$refused%s+([%w_]+::[%w_]+)") do refused_names[name] = true end
end

-- A text parameter or variable (or what a setter sets) that holds an address: named host, url, address, link, ip,
-- pic, picture or photo, holding "url" in any case, or ending in Host, Address, Addr, Link, Pic or Picture (after
-- any letter or digit) or IP (after a small letter or a digit).
local function names_address(name)
  local lower = string.lower(name)
  for _, whole in ipairs({"host", "url", "address", "link", "ip", "pic", "picture", "photo"}) do
    if lower == whole then return true end
  end
  if string.find(lower, "url", 1, true) or string.find(name, "[%l%d]IP$") then return true end
  for _, ending in ipairs({"Host", "Address", "Addr", "Link", "Pic", "Picture"}) do
    if string.find(name, "[%w]" .. ending .. "$") then return true end
  end
  return false
end

-- The "CLASS::NAME" key of a line set whose stem matches the C name, else (given the Lua name) its "CLASS::*" key;
-- nil when none does.
local function key_of(set, cname, luaname)
  for key in pairs(set) do
    local class, name = string.match(key, "^([%w_]+)::([%w_]+)$")
    if class and string.find(cname, "_" .. class .. "_" .. name .. "%d%d$") then return key end
  end
  for key in pairs(set) do
    local class = luaname and string.match(key, "^([%w_]+)::%*$")
    if class and string.find(cname, "_" .. class .. "_" .. luaname .. "%d%d$") then return key end
  end
  return nil
end

-- Lua names of setters, adders and constructors.
local function keeps_by_name(name)
  for _, stem in ipairs({"set", "Set", "add", "Add", "insert", "Insert", "push", "Push", "append", "Append",
                         "register", "Register", "regist", "attach", "Attach", "init", "Init", "create", "Create",
                         "new"}) do
    if string.sub(name, 1, #stem) == stem then return true end
  end
  return false
end

-- The key "CLASS::VAR" of a line set naming the variable of the setter `cname`.
local function variable_key(set, cname)
  for key in pairs(set) do
    local class, name = string.match(key, "^([%w_]+)::([%w_]+)$")
    if cname == "tolua_set_" .. class .. "_" .. name or string.find(cname, "_" .. class .. "_" .. name .. "$") then
      return key
    end
  end
  return nil
end

-- Inserts `lines` before the first conversion of a function's body (or before its call when it converts nothing).
local function before_conversions(body, lines)
  local at
  local from = 1
  while true do
    local s, e = string.find(body, "\n[^\n]*", from)
    if not s then break end
    local line = string.sub(body, s + 1, e)
    if string.find(line, "(tolua_S,", 1, true) and not string.find(line, "tolua_is", 1, true) and
       not string.find(line, "tolua_error", 1, true) and not string.find(line, "return ", 1, true) then
      at = s
      break
    end
    from = e + 1
  end
  at = at or string.find(body, "\n  {\n", 1, true)
  assert(at, "no conversion or call found")
  local indent = string.match(body, "^\n( *)", at) or "  "
  local text = ""
  for _, line in ipairs(lines) do text = text .. "\n" .. indent .. line end
  return string.sub(body, 1, at - 1) .. text .. string.sub(body, at)
end

-- Lua names of list adders.
local function adds_by_name(name)
  for _, stem in ipairs({"add", "Add", "insert", "Insert", "push", "Push", "append", "Append"}) do
    if string.sub(name, 1, #stem) == stem then return true end
  end
  return false
end

-- The text conversions of the binding.
local text_conversions = {"tolua_tostring2", "toLuaStringArg", "tolua_filename2", "toLuaFileNameArg", "tolua_tocommand2"}

-- Text bounds of every function and std::string variable, the list adders' counts and the address variables' gates.
function limits_rewrite(code, lua_names, seen)
  local used = {}
  local missing = {}
  code = string.gsub(code, "(\nstatic int (tolua_[%w_]+) ?%(lua_State%* tolua_S%)\n)(%b{})", function(head, cname, body)
    local name = lua_names[cname]
    local lines = {}
    if name then
      local what = string.gsub(string.gsub(cname, "^tolua_%w+_", ""), "_" .. name .. "%d%d$", "." .. name)
      local key = key_of(text_bounds, cname)
      if key then used[key] = true end
      local limit = key and text_bounds[key].limit or "kLuaTextLimit"
      local indices = {}
      for _, conversion in ipairs(text_conversions) do
        for at in string.gmatch(body, conversion .. "%(tolua_S,(%d+)") do indices[tonumber(at)] = true end
      end
      local sorted = {}
      for at in pairs(indices) do sorted[#sorted + 1] = at end
      table.sort(sorted)
      for _, at in ipairs(sorted) do
        lines[#lines + 1] = "tolua_textbound2(tolua_S," .. at .. "," .. limit .. ",\"" .. what .. "\");"
      end
      -- A list adder by its name, or a function a line names (a setter that files entries by a key).
      local adds = adds_by_name(name)
      local adder = key_of(count_bounds, cname, adds and name or nil)
      if adds and not adder then missing[#missing + 1] = what end
      if adder then used[adder] = true end
      if adder and count_bounds[adder].limit then
        lines[#lines + 1] = count_bounds[adder].each
          and "tolua_countaddeach2(tolua_S,1,\"" .. what .. "\"," .. count_bounds[adder].limit .. ");"
          or "tolua_countadd2(tolua_S,\"" .. what .. "\"," .. count_bounds[adder].limit .. ");"
      end
    elseif string.find(cname, "^tolua_set_") then
      -- (a class's static variable has no self to name it: its assignment does)
      local variable = string.match(body, "accessing variable '([%w_]+)'") or string.match(body, "\n  [%w_]+::([%w_]+) = ")
      local text = string.find(body, "tolua_copytext2(", 1, true) or string.find(body, "toLuaStringArg(tolua_S,2)", 1, true) or
                   string.find(body, "toLuaFileNameArg(tolua_S,2)", 1, true)
      if not (variable and text) then return nil end
      local what = string.gsub(string.gsub(cname, "^tolua_set_", ""), "_" .. variable .. "$", "." .. variable)
      if not string.find(body, "tolua_copytext2(", 1, true) then
        local key = variable_key(text_bounds, cname)
        if key then used[key] = true end
        lines[#lines + 1] = "tolua_textbound2(tolua_S,2," .. (key and text_bounds[key].limit or "kLuaTextLimit") .. ",\"" .. what .. "\");"
      end
      local key = variable_key(outside, cname)
      local gate
      if key then
        seen[key] = true
        gate = outside[key].gate
        assert(gate == false or gate == "link" or gate == "host", "a variable's $outside line names no link or host gate: " .. key)
      elseif names_address(variable) then
        local lower = string.lower(variable)
        gate = (lower == "ip" or lower == "host" or string.find(variable, "[%l%d]IP$") or string.find(variable, "[%l%d]Host$") or
                string.find(variable, "[%l%d]Addr$")) and "host" or "link"
      end
      if gate then lines[#lines + 1] = "tolua_configured" .. gate .. "2(tolua_S,2,\"" .. what .. "\");" end
    end
    if #lines == 0 then return nil end
    return head .. before_conversions(body, lines)
  end)
  table.sort(missing)
  assert(#missing == 0, "list adders without a $count_bound or $count_none line: " .. table.concat(missing, " "))
  for key in pairs(text_bounds) do assert(used[key], "the function or variable of a $text_bound line was not found: " .. key) end
  for key in pairs(count_bounds) do assert(used[key], "the adder of a $count_bound or $count_none line was not found: " .. key) end
  return code
end

-- The engine objects of every bound call (self and its object arguments) are held while it runs; what a member
-- function or pointer variable is given at an object place is kept for its object; a list adder counts its entry
-- once every check and conversion of the call passed.
local call_conversion = "\n  [^\n=]-%* ([%w_]+) = %(?%(?[^\n]-tolua_(%w+)2?<?[^\n(]*%(tolua_S,(%d+),"
local held_conversions = { toself2 = true, toclass2 = true, tokept2 = true, toobject2 = true }
function holds_rewrite(code, lua_names)
  return (string.gsub(code, "(\nstatic int (tolua_[%w_]+) ?%(lua_State%* tolua_S%)\n)(%b{})", function(head, cname, body)
    if string.find(cname, "_delete00$") or string.find(cname, "^tolua_collect") then return nil end
    if string.find(body, "return luaL_error(tolua_S,", 1, true) == 4 then return nil end  -- a refused function
    local text = string.match(body, "^(.-)\ntolua_lerror:") or body
    local tail = string.sub(body, #text + 1)
    -- (the list adder's count, moved after the conversions)
    local count
    text = string.gsub(text, "\n%s*(tolua_countadd%w*2%(tolua_S,[^\n]*%);)", function(line)
      count = line
      return ""
    end, 1)
    local last, places, self = nil, {}, false
    for line_at, var, fn, at in string.gmatch(text, "()" .. call_conversion) do
      if held_conversions[fn] then
        local stop = string.find(text, "\n", line_at + 1, true)
        if not last or stop > last then last = stop end
        if var == "self" then self = true else places[#places + 1] = { var = var, at = at } end
      end
    end
    if not last then
      assert(not count, "a list adder without a conversion: " .. cname)
      return nil
    end
    local name = lua_names[cname]
    local lines = {}
    local vars = {}
    if self then vars[1] = "self" end
    for _, place in ipairs(places) do vars[#vars + 1] = place.var end
    lines[#lines + 1] = "  tolua_holdcall2(tolua_S," .. table.concat(vars, ",") .. ");"
    local keeps = {}
    if self and name and not string.find(body, "/* $keeps_copy */", 1, true) then
      local what = string.gsub(string.gsub(cname, "^tolua_%w+_", ""), "_" .. name .. "%d%d$", "." .. name)
      local most = "1"
      if adds_by_name(name) then
        most = string.match(count or "", ",([^,]+)%);$") or "kLuaListLimit"
      end
      for _, place in ipairs(places) do
        local source = string.find(text, "[(,]%*" .. place.var .. "[,)]") and
                       string.find(text, "\n  const [^\n=]-%* " .. place.var .. " = ")
        if not source then
          keeps[#keeps + 1] = "   tolua_keep2(tolua_S,self,\"" .. what .. "#" .. place.at .. "\"," .. place.var .. "," .. most .. ");"
        end
      end
    end
    -- (a pointer variable's value is read again after its assignment or its property setter)
    local variable = self and not name and string.match(cname, "^tolua_set_.*_ptr$") and
                     string.match(text, "tolua_tokept2<[^\n(]->%(tolua_S,2,\"[^\"]+\",\"[^\"]+\"%)")
    if variable then
      local type, what = string.match(variable, "^tolua_tokept2<([^\n(]-)>%(tolua_S,2,\"[^\"]+\",\"([^\"]+)\"%)$")
      keeps[#keeps + 1] = "  tolua_keep2(tolua_S,self,\"" .. what .. "#2\",((" .. type .. "*) " .. variable .. "),1);"
    end
    -- (held just before the call block, after every conversion: no argument is read past the holder)
    local block = string.find(text, "\n  {\n", last, true)
    if block then last = block end
    if count then
      assert(block, "the call of a list adder was not found: " .. cname)
      lines[#lines + 1] = "  " .. count
    end
    local rest = string.sub(text, last)
    if #keeps > 0 then
      local n
      if variable then
        rest, n = string.gsub(rest, "(\n  self%->[^;]*;)", "%1\n" .. table.concat(keeps, "\n"), 1)
      else
        rest, n = string.gsub(rest, "\n  }\n", "\n" .. table.concat(keeps, "\n") .. "\n  }\n", 1)
      end
      assert(n == 1, "the call of a keeping function was not found: " .. cname)
    end
    rest = string.gsub(rest .. tail, "\n return (%d+);\n", "\n return tolua_endlocals2(tolua_S,%1);\n", 1)
    return head .. string.sub(text, 1, last - 1) .. "\n" .. table.concat(lines, "\n") .. rest
  end))
end

function bounds_rewrite(code)
  -- C name -> Lua name of every registered function.
  local lua_names = {}
  for name, cname in string.gmatch(code, 'tolua_function%(tolua_S,"([%w_]+)",(tolua_[%w_]+)%);') do
    lua_names[cname] = name
  end
  local function copies(cname)
    local key = key_of(keeps_copy, cname)
    if key then keeps_copy[key] = true end
    return key ~= nil
  end
  local param = "%(%((%s*[^()]-)%*%)%s*tolua_toclass2%(tolua_S,(%d+),(\"[^\"]+\")%)%)"
  code = string.gsub(code, "(\nstatic int (tolua_[%w_]+) ?%(lua_State%* tolua_S%)\n)(%b{})", function(head, cname, body)
    local name = lua_names[cname]
    local variable = string.match(cname, "^tolua_set_.*_ptr$") ~= nil
    if not variable and not (name and keeps_by_name(name)) then return nil end
    if not string.find(body, param) then return nil end
    -- (The mark tells the check over the generated sources that the plain pointers were reviewed.)
    if copies(cname) then return head .. "{\n /* $keeps_copy */" .. string.sub(body, 2) end
    local what = name or string.match(cname, "^tolua_set_(.-)_ptr$")
    local function gate(type, at, quoted)
      return "((" .. type .. "*) tolua_tokept2<" .. type .. ">(tolua_S," .. at .. "," .. quoted .. ",\"" .. what .. "\"))"
    end
    if variable then return head .. string.gsub(body, param, gate) end
    -- A const reference (tolua++ takes it as a pointer and passes what it points at) is a copy's source.
    return head .. string.gsub(body, "(\n  [^\n=]-%* ([%w_]+) = )" .. param, function(lead, arg, type, at, quoted)
      if string.find(type, "^%s*const ") and string.find(body, "[(,]%*" .. arg .. "[,)]") then return nil end
      return lead .. gate(type, at, quoted)
    end)
  end)
  for key, found in pairs(keeps_copy) do
    assert(found, "the function of a $keeps_copy line was not found among the setters with an object pointer: " .. key)
  end
  local seen = {}
  local unnamed = {}
  code = limits_rewrite(code, lua_names, seen)
  -- Functions that take an address: gated, refused or reviewed as reaching nothing outside.
  code = string.gsub(code, "(\nstatic int (tolua_[%w_]+) ?%(lua_State%* tolua_S%)\n)(%b{})", function(head, cname, body)
    local name = lua_names[cname]
    if not name then return nil end
    -- A connect, a setter of an address, or a text parameter (char*, std::string or Q7String) that holds one.
    local takes = string.sub(name, 1, 7) == "connect"
    local sets = string.match(name, "^[sS]et(.+)$")
    if sets and names_address(sets) then
      for _, conversion in ipairs(text_conversions) do
        if string.find(body, conversion .. "(tolua_S,", 1, true) then takes = true end
      end
    end
    for arg in string.gmatch(body, "\n  [%w_: ]-[%*&]? ?([%w_]+) = [^\n]-%(tolua_S,%d+[,%)]") do
      if names_address(arg) and (string.find(body, "char%* " .. arg .. " =") or string.find(body, "std::string " .. arg .. " =") or
                                 string.find(body, "Q7String%*? " .. arg .. " =")) then
        takes = true
      end
    end
    -- A text argument held on the stack (its value assigned after the holder is made).
    for arg in string.gmatch(body, "\n  std::string& ([%w_]+) = tolua_newlocal2<std::string>%(tolua_S%);") do
      if names_address(arg) then takes = true end
    end
    if not takes and not key_of(outside, cname) then return nil end
    if string.find(body, "luaL_error", 1, true) and key_of(refused_names, cname) then return nil end
    local key = key_of(outside, cname)
    if not key then
      unnamed[#unnamed + 1] = cname
      return nil
    end
    seen[key] = true
    local entry = outside[key]
    if not entry.gate then return nil end
    local what = string.gsub(key, "::", ".")
    -- The gate reads the script's values themselves, before any conversion.
    local function index_of(arg)
      local at = string.match(body, "[ *&]" .. arg .. " = [^\n]-%(tolua_S,(%d+)")
      assert(at, "the argument " .. arg .. " of " .. key .. " was not found")
      return at
    end
    local call
    if entry.gate == "master" then
      call = "tolua_configuredmaster2(tolua_S,lua_tostring(tolua_S," .. index_of(entry.args[1]) .. "),tolua_tonumber2<int>(tolua_S," ..
             index_of(entry.args[2]) .. ",0),\"" .. what .. "\");"
    elseif entry.gate == "url" then
      call = "tolua_configuredurl2(tolua_S,lua_tostring(tolua_S," .. index_of(entry.args[1]) .. "),\"" .. what .. "\");"
    else
      call = "tolua_configured" .. entry.gate .. "2(tolua_S," .. index_of(entry.args[1]) .. ",\"" .. what .. "\");"
    end
    return head .. before_conversions(body, {call})
  end)
  table.sort(unnamed)
  code = holds_rewrite(code, lua_names)
  assert(#unnamed == 0, "bound functions take an address without an $outside, $outside_none or $refused line: " ..
                        table.concat(unnamed, " "))
  for key in pairs(outside) do assert(seen[key], "the function of an $outside line was not found: " .. key) end
  code = string.gsub(code, '#include "tolua%+%+%.h"', '%0\n#include "script/binding/LuaOutside.h"', 1)
  code = string.gsub(code, '#include "tolua%+%+%.h"', '%0\n#include "script/binding/LuaScriptBounds.h"', 1)
  return code
end
-- ======== end of what a script may make the process keep ========

-- A stable number of a function name, so a function stays in its part when others come and go.
local function name_hash(name)
  local h = 0
  for i = 1, #name do h = (h * 31 + string.byte(name, i)) % 4294967296 end
  return h
end

-- Whether a text between two functions holds only blank lines and one-line comments.
local function only_comments(text)
  return not string.find((string.gsub(text, "/%*[^\n]-%*/", "")), "[^%s]")
end

-- Splits the written binding into the open file and `parts` files of its functions, so they compile in
-- parallel. The functions between the type registration and the open function move to the parts, where they
-- have external linkage in the package's namespace. The parts share the file's head up to the collectors
-- (includes and declarations). Returns the open file's text and the parts' texts.
local function split(code, package, parts)
  local head_end = string.find(code, "\n/%* function to release collected object via destructor %*/\n")
  local types_at = string.find(code, "\nstatic void tolua_reg_types %(lua_State%* tolua_S%)\n")
  assert(head_end and types_at, "the binding's collectors or type registration were not found")
  local _, types_end = string.find(code, "\n}\n", types_at, true)
  local open_at = string.find(code, "\nTOLUA_API int tolua_" .. package .. "_open %(lua_State%* tolua_S%)\n", types_end)
  assert(open_at, "the open function was not found")
  local head = string.sub(code, 1, head_end)
  local space = "tolua_" .. package .. "_parts"
  local bodies, declarations = {}, {}
  for i = 1, parts do bodies[i] = {} end
  local middle = string.sub(code, types_end + 1, open_at)
  local at = 1
  while true do
    local s, e, guard = string.find(middle, "\n(#[^\n]-TOLUA_DISABLE_[^\n]*)\n", at)
    if not s then break end
    assert(only_comments(string.sub(middle, at, s)), "a line outside the binding's functions: " ..
           string.sub(middle, at, s))
    local _, unit_end = string.find(middle, "\n#endif //#ifndef TOLUA_DISABLE\n", e, true)
    assert(unit_end, "a function of the binding without its closing guard")
    local unit = string.sub(middle, s + 1, unit_end)
    local name = string.match(unit, "\nstatic int (tolua_[%w_]+) ?%(lua_State%* tolua_S%)\n")
    assert(name, "a guarded block of the binding without its function: " .. guard)
    unit = string.gsub(unit, "\nstatic int (tolua_[%w_]+) ?%(lua_State%* tolua_S%)\n", "\nint %1(lua_State* tolua_S)\n", 1)
    local part = bodies[name_hash(name) % parts + 1]
    part[#part + 1] = unit
    declarations[#declarations + 1] = "int " .. name .. "(lua_State* tolua_S);\n"
    at = unit_end
  end
  assert(only_comments(string.sub(middle, at)), "a line outside the binding's functions after the last one")
  -- Every file declares them all: an overload's later form falls back to its first, which may be elsewhere.
  declarations = "\nnamespace " .. space .. " {\n" .. table.concat(declarations) .. "}\n"
  local open = string.sub(code, 1, types_end) .. declarations .. "using namespace " .. space .. ";\n" ..
               string.sub(code, open_at)
  local texts = {}
  for i = 1, parts do
    texts[i] = head .. declarations .. "\nnamespace " .. space .. " {\n" .. table.concat(bodies[i], "\n") .. "}\n"
  end
  return open, texts
end

-- Collect what the generator writes, rewrite it as a whole when the file is closed.
local real_writeto = writeto
local target, chunks

function writeto(name)
  if name ~= nil and target == nil then
    target, chunks = name, {}
    -- tolua++ gives every vararg function its table `arg` (with its length `n`).
    _OUTPUT = { write = function(_, ...)
      for i = 1, arg.n do chunks[#chunks + 1] = tostring(arg[i]) end
      return true
    end }
    return true
  end
  if name == nil and target ~= nil then
    local code = rewrite(table.concat(chunks))
    -- ORVITH_BINDING_PARTS=N: the functions go to N files beside the target (NAME_partK.cpp, K from 1).
    local parts = tonumber(os.getenv("ORVITH_BINDING_PARTS") or "")
    local texts = {}
    if parts and parts > 0 then
      local package = assert(string.match(code, "\nTOLUA_API int  tolua_([%w_]+)_open %(lua_State%* tolua_S%);"),
                             "the binding's exported opener was not found")
      code, texts = split(code, package, parts)
    end
    local file = assert(io.open(target, "w"))
    file:write(code)
    file:close()
    for i, text in ipairs(texts) do
      file = assert(io.open((string.gsub(target, "%.cpp$", "")) .. "_part" .. i .. ".cpp", "w"))
      file:write(text)
      file:close()
    end
    target, chunks = nil, nil
    _OUTPUT = io.stdout
    return true
  end
  return real_writeto(name)
end
